#pragma once
// 4.11 MTFIS: the fiscal goals of the budget-guidelines law for the exercise
// and the two following years, one line per year: ten goals (codes 1 to 10,
// 31 fields a line), each with its share of the gross domestic product
// (VL3 7) beside the current and constant values: the current values of
// goals 1 to 8, their constant ones, their shares, then goals 9 and 10 by
// value and their shares last.
class TModuloGerador;

namespace Escritores {
void GeraIP_MTFIS_Dez_Metas(TModuloGerador& dm);
}
