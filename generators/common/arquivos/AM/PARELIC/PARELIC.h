#pragma once
// PARELIC of the monthly package of the years whose process number is 12
// characters wide: the opinions signed by a CPF holder on the processes of
// the year's own month selection that have a winning final price, under the
// body and unit rule of any earlier year of ratification.
#include "generators/common/arquivos/AM/HOMOLIC/HOMOLIC.h"

#include <vector>

namespace Escritores {

void GeraAM_PARELIC_Processo12(TModuloGerador& dm, TCondicoesLicitacao condicoes);
std::vector<TTabelaRegistro> Tabelas_AM_PARELIC_Processo12();
// The same as a row of the year's writer table.
template <TCondicoesLicitacao condicoes>
void GeraAM_PARELIC_Do_Mes(TModuloGerador& dm)
{
    GeraAM_PARELIC_Processo12(dm, condicoes);
}

} // namespace Escritores
