#pragma once
// 4.09 DSP with the three-digit funding source: the budget law's expenditure
// lines with their sources, renumbered before they are read, a source
// shorter than three digits logged; no check of the programmatic
// classification first.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace Escritores {
void GeraIP_DSP_Fonte_Tres(TModuloGerador& dm);
// Its records' fields, for the years that write it.
std::vector<TTabelaRegistro> Tabelas_DSP_Fonte_Tres();
}
