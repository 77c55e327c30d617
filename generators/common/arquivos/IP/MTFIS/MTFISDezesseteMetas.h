#pragma once
// 4.11 MTFIS of seventeen goals (35 fields a line): the fiscal goals of the
// budget-guidelines law for the exercise and the two following years, every
// row of LDO_META read whatever its year, or those a year selects.
#include "generators/common/motor/TMotorGerador.h"

class TModuloGerador;

namespace Escritores {
void GeraIP_MTFIS_Dezessete_Metas(TModuloGerador& dm);
}

// The same file from the LDO_META rows that `condicao` selects (a clause of
// fixed text after the table, its values bound from `valores`), for a year
// that reads the rows of its exercise only.
namespace MTFISDezesseteMetas {
void Gerar(TModuloGerador& dm, const QString& condicao, const TMotorGerador::TValores& valores);
}
