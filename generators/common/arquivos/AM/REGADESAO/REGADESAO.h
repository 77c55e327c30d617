#pragma once
// REGADESAO of the monthly package of the years whose adhesion number is 12
// characters wide and whose record 10 has no registration kind nor year of
// the notice: the entity's adhesions to another body's price registration
// that the year's own selection brings (records 10 to 15), then the
// discounts (20).
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <vector>

class TModuloGerador;

namespace Escritores {

// SQL from WHERE over the adhesion's lines (Adesoes::Origem): a year's
// adhesions of the month, given by the year.
using TCondicoesAdesao = QString (*)();

void GeraAM_REGADESAO_Processo12(TModuloGerador& dm, TCondicoesAdesao condicoes);
std::vector<TTabelaRegistro> Tabelas_AM_REGADESAO_Processo12();
std::vector<TRegraLida> Regras_AM_REGADESAO_Processo12();
// The same as a row of the year's writer table.
template <TCondicoesAdesao condicoes>
void GeraAM_REGADESAO_Do_Mes(TModuloGerador& dm)
{
    GeraAM_REGADESAO_Processo12(dm, condicoes);
}

} // namespace Escritores
