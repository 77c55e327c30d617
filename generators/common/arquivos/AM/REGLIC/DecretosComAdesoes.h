#pragma once
// REGLIC of the years that send the decrees of the processes that came by
// adhesion too, and record 20 of the entity of code 0: the city hall's
// decrees of the month (10), "99;" for another entity or without any.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace DecretosComAdesoes {
void Gerar(TModuloGerador& dm);
// Records 10 and 20.
std::vector<TTabelaRegistro> Tabelas();
} // namespace DecretosComAdesoes
