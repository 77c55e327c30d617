#pragma once
// HABLIC of the monthly package of the years whose process number is 12
// characters wide: the bidders of the month's processes that won in them,
// with their registration and certificates (10), the members of a company's
// partnership (11) and the year's records 20, over the processes that the
// year's own month selection brings.
#include <QString>

class TModuloGerador;

namespace Escritores {

// SQL over CADLIC `alias`: the year's processes ratified in the month or
// sent within it (on :MES, :INICIO and :FIM).
using TProcessosDoMes = QString (*)(const QString& alias);

// A year's own records 20, after every supplier's, each counted: the
// layouts that keep the credentialing for an entity of code 0 pass it; a
// layout without record 20 passes none.
using TRegistros20 = void (*)(TModuloGerador& dm);

void GeraAM_HABLIC_Processo12(TModuloGerador& dm, TProcessosDoMes doMes, TRegistros20 registros20 = nullptr);
// The same as a row of the year's writer table.
template <TProcessosDoMes doMes, TRegistros20 registros20 = nullptr>
void GeraAM_HABLIC_Do_Mes(TModuloGerador& dm)
{
    GeraAM_HABLIC_Processo12(dm, doMes, registros20);
}

} // namespace Escritores
