#pragma once
// PAREC of the layouts whose sources have three digits: the month's updates
// of the revenue estimate per nature (record 10) and their funding sources
// (record 11); no pre-check of the revenue codes, the plain revenues'
// updates before the deductions', as the two parts of the query give them.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace Escritores {
// A deduction's sources are those of its own identifier, so that two
// deductions of one nature never repeat each other's sources.
void GeraAM_PAREC_Fonte_Tres_Digitos(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas_AM_PAREC_Fonte_Tres_Digitos();
} // namespace Escritores
