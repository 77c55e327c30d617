#pragma once
// JULGLIC of the monthly package of the years whose process number is 12
// characters wide: the final price of every winning item (10), the
// discounts (20), the layout's record 30 and the judgement of each process
// (40) of the processes that the year's own month selection brings.
#include "generators/common/arquivos/AM/HOMOLIC/HOMOLIC.h"

#include <vector>

namespace Escritores {

void GeraAM_JULGLIC_Processo12(TModuloGerador& dm, TCondicoesLicitacao condicoes);
// The same as a row of the year's writer table.
template <TCondicoesLicitacao condicoes>
void GeraAM_JULGLIC_Do_Mes(TModuloGerador& dm)
{
    GeraAM_JULGLIC_Processo12(dm, condicoes);
}
std::vector<TTabelaRegistro> Tabelas_AM_JULGLIC_Processo12();

} // namespace Escritores
