#pragma once
// REGLIC of the years that send the decrees of the processes that came by
// adhesion too: the city hall's decrees of the month (10) and the year's
// records 20, "99;" for another entity or without any.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace DecretosComAdesoes {
// A year's own records 20, after the decrees, each counted: the layouts that
// keep the micro and small companies' rules for an entity of code 0 pass
// them; a layout without record 20 passes none.
using TRegistros20 = void (*)(TModuloGerador& dm);
void Gerar(TModuloGerador& dm, TRegistros20 registros20);
// The same as a row of the year's writer table.
template <TRegistros20 registros20 = nullptr>
void Gerar_Do_Ano(TModuloGerador& dm)
{
    Gerar(dm, registros20);
}
// Record 10; a year with record 20 adds its own.
std::vector<TTabelaRegistro> Tabelas();
} // namespace DecretosComAdesoes
