#pragma once
// 5.02 BO: the budget balance, copied from its stored sheets by phase, with
// record 20 of every phase and its own two columns.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace Escritores {
void GeraDCASP_BO_Todas_Fases(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas_BO_Todas_Fases();
}
