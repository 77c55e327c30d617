#pragma once
// 5.02 BO: the budget balance, copied from its stored sheets, with the
// tables of the years whose amounts are VL 14.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace Escritores {
void GeraDCASP_BO(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas_BO();
}
