#pragma once
// 5.06 DFC: the cash-flow statement from its stored sheets,
// with the tables of the years whose amounts are VL 14.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace Escritores {
void GeraDCASP_DFC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas_DFC();
}
