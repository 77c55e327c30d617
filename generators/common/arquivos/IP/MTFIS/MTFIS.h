#pragma once
// 4.11 MTFIS: the fiscal goals of the budget-guidelines law for the exercise
// and the two following years, for the municipality as a whole and, where
// there is a pension fund, for the pension regime.
class TModuloGerador;

namespace Escritores {
void GeraIP_MTFIS(TModuloGerador& dm);
}
