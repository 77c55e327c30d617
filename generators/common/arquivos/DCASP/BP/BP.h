#pragma once
// 5.04 BP: the patrimonial balance from its stored sheets, with the totals of
// records 10 and 20 added here, and the tables of the years whose amounts
// are VL 14 and whose sources of record 71 have seven digits.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace Escritores {
void GeraDCASP_BP(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas_BP();
}
