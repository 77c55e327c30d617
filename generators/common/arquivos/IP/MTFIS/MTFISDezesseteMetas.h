#pragma once
// 4.11 MTFIS of seventeen goals (35 fields a line): the fiscal goals of the
// budget-guidelines law for the exercise and the two following years, every
// row of LDO_META read whatever its year.
class TModuloGerador;

namespace Escritores {
void GeraIP_MTFIS_Dezessete_Metas(TModuloGerador& dm);
}
