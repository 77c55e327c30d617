#pragma once
// 5.05 DVP: the statement of patrimonial variations from its stored sheets,
// with the tables of the years whose amounts are VL 14.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace Escritores {
void GeraDCASP_DVP(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas_DVP();
}
