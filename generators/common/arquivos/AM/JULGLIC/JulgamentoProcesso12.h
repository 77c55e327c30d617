#pragma once
// JULGLIC of the monthly package of the years whose process number is 12
// characters wide: the final price of every winning item (10), the
// discounts (20), the year's records 30 and the judgement of each process
// (40) of the processes that the year's own month selection brings.
#include "generators/common/arquivos/AM/HOMOLIC/HOMOLIC.h"

#include <vector>

namespace Escritores {

// A year's own records 30, after the discounts, each counted: the layouts
// that keep one for an entity of code 0 pass it; a layout without record
// 30 passes none.
using TRegistros30 = void (*)(TModuloGerador& dm);

void GeraAM_JULGLIC_Processo12(TModuloGerador& dm, TCondicoesLicitacao condicoes, TRegistros30 registros30 = nullptr);
// The same as a row of the year's writer table.
template <TCondicoesLicitacao condicoes, TRegistros30 registros30 = nullptr>
void GeraAM_JULGLIC_Do_Mes(TModuloGerador& dm)
{
    GeraAM_JULGLIC_Processo12(dm, condicoes, registros30);
}
// Records 10, 20 and 40; a year with record 30 adds its own.
std::vector<TTabelaRegistro> Tabelas_AM_JULGLIC_Processo12();

} // namespace Escritores
