// 5.09 AOC: the month's budget-alteration decrees (10) with their types (11),
// the laws behind them (12), the origins of their resources (13) and the
// credits added (14) and reduced (15). Only the city hall sends them; the
// alterations are the municipality's.
// Unlike 2025: record 10 has no publication, the incorporated entities
// are not checked and the decree's law is one with a number.
// Records: the shared AlteracoesOrcamentarias write them, record 10
// without the publication.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/AOC/AlteracoesOrcamentarias.h"

namespace AOC_2024_ {

// The year's rules, which the writer and its row read.
const AlteracoesOrcamentarias::TRegras& regras()
{
    static const AlteracoesOrcamentarias::TRegras r{
        .comTipo = AlteracoesOrcamentarias::Tipo_Para_LAO_Ou_Sem_Lei,
        .registro10 = AlteracoesOrcamentarias::Registro10_Sem_Publicacao(),
        .incorporadas = false,
        .leiComNumero = true};
    return r;
}

std::vector<TRegraLida> Regras() { return AlteracoesOrcamentarias::Regras(regras()); }

std::vector<TTabelaRegistro> Tabelas()
{
    return AlteracoesOrcamentarias::Descrever(AlteracoesOrcamentarias::Registro10_Sem_Publicacao());
}

} // namespace AOC_2024_

void TdmGERA2024::GeraAM_AOC() { AlteracoesOrcamentarias::Gravar_Arquivo(*this, AOC_2024_::regras()); }
