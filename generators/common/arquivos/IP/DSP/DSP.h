#pragma once
// 4.09 DSP: the budget law's expenditure lines with their funding sources;
// a line carries no flag of a municipal amendment.
class TModuloGerador;

namespace Escritores {
void GeraIP_DSP(TModuloGerador& dm);
}
