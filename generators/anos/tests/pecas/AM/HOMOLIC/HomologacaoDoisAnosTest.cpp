// The ratifications' walk by the year's tables on 2022's May of the
// ratified tenders (homologacao), through 2022's path and 2020's. The bid
// 5012 of process 52 lost (SUBEM 2) but is its item's original winner
// (SUBEM_ORIGEM 1): 2022 ratifies the original winners, so it writes that
// item's record 10 and its discount (record 20, 0,00); 2020 ratifies the
// winning bids (SUBEM 1) alone and writes neither. The other lines and the
// log are alike in both years' tables.
#include "generators/common/arquivos/AM/HOMOLIC/HomologacaoPrecoGlobal.h"

#include "generators/anos/tests/pecas/DoisAnos.h"

namespace HomologacaoDoisAnosTest_ {

const TCasoMes kMaio{
    .pacote = "AM", .arquivo = "HOMOLIC", .caso = "homologacao", .mes = "05", .anterior = "homologacao_2021.sql"};

TEST(HomologacaoDoisAnos, CadaAnoNoMesDe2022)
{
    const QStringList de2022 = DoisAnos::Golden("2022", kMaio);
    const DoisAnos::Caso base{.ano = "2022", .fixtura = "2022", .mes = kMaio, .linhas = de2022,
                              .log = DoisAnos::Log_Golden("2022", kMaio), .janela = &DoisAnos::Orgao_Licitacao};
    DoisAnos::Caso c2022 = base, c2020 = base;
    c2022.nome = "2022";
    c2020.nome = "2020";
    c2020.ano = "2020";
    c2020.linhas.removeAll(QStringLiteral("10;01;01001;2022;52;1;21543876000109; ;050002001;7,0000;2,1000;"));
    c2020.linhas.removeAll(QStringLiteral("20;1;01001;2022;52;1;21543876000109; ;050002001;0,00;"));
    ASSERT_EQ(c2020.linhas.size(), de2022.size() - 2);
    DoisAnos::Confere({c2022, c2020});
}

} // namespace HomologacaoDoisAnosTest_
