// 5.08 AOC: the month's budget-alteration decrees (10) with their types (11),
// the laws behind them (12), the origins of their resources (13) and the
// credits added (14) and reduced (15). Only the city hall sends them; the
// alterations are the municipality's.
// Records: the shared AlteracoesOrcamentarias write them; this year leaves
// the decrees of type 80 out, and record 12 says the kind of alteration of
// a LAO only.
#include "generators/2026/Registros2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/AOC/AlteracoesOrcamentarias.h"

namespace AOC_2026_ {

// This year's record 10 sends the decree's publication.
// The year's rules, which the writer and its row read.
const AlteracoesOrcamentarias::TRegras& regras()
{
    static const AlteracoesOrcamentarias::TRegras r{
        .decretos = QStringLiteral("c.tipo_decreto <> '80'"),
        .numeroLei = AlteracoesOrcamentarias::Numero_Lei_Dos_Digitos(),
        .comTipo = [](const QString& tipoLei) { return tipoLei == QLatin1String("LAO"); },
        .registro10 = AlteracoesOrcamentarias::Registro10_Com_Publicacao(),
        .verificacao10 = AlteracoesOrcamentarias::Verificar_Publicacao};
    return r;
}

std::vector<TRegraLida> Regras() { return AlteracoesOrcamentarias::Regras(regras()); }

std::vector<TTabelaRegistro> Tabelas()
{
    return AlteracoesOrcamentarias::Descrever(AlteracoesOrcamentarias::Registro10_Com_Publicacao());
}

} // namespace AOC_2026_

void TdmGERA2026::GeraAM_AOC() { AlteracoesOrcamentarias::Gravar_Arquivo(*this, AOC_2026_::regras()); }
