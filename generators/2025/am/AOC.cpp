// 5.08 AOC: the month's budget-alteration decrees (10) with their types (11),
// the laws behind them (12), the origins of their resources (13) and the
// credits added (14) and reduced (15). Only the city hall sends them; the
// alterations are the municipality's.
// Unlike 2026: the decrees of type 80 are sent; record 12 empties the kind
// of alteration only for a law found of another kind than LAO; a law whose
// text has no digit has the number 0; a credit operation's contract is
// known by its court number.
// Records: the shared AlteracoesOrcamentarias write them, record 10 from
// this year's table.
#include "generators/2025/Registros2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/AOC/AlteracoesOrcamentarias.h"

namespace AOC_2025_ {

// This year's record 10 sends the decree's publication.
// The year's rules, which the writer and its row read.
const AlteracoesOrcamentarias::TRegras& regras()
{
    static const AlteracoesOrcamentarias::TRegras r{
        .comTipo = AlteracoesOrcamentarias::Tipo_Para_LAO_Ou_Sem_Lei,
        .registro10 = AlteracoesOrcamentarias::Registro10_Com_Publicacao(),
        .verificacao10 = AlteracoesOrcamentarias::Verificar_Publicacao};
    return r;
}

std::vector<TRegraLida> Regras() { return AlteracoesOrcamentarias::Regras(regras()); }

std::vector<TTabelaRegistro> Tabelas()
{
    return AlteracoesOrcamentarias::Descrever(AlteracoesOrcamentarias::Registro10_Com_Publicacao());
}

} // namespace AOC_2025_

void TdmGERA2025::GeraAM_AOC() { AlteracoesOrcamentarias::Gravar_Arquivo(*this, AOC_2025_::regras()); }
