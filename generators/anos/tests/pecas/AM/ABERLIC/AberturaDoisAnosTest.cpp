// The opening walk of the monthly package on 2022's May of the openings
// (abertura), every process released, through 2022's path, 2023's and
// 2021's. 2023's records 10 to 14 are 2022's; its record 16 (the
// allocation) ends with the funding source in seven digits and sends no
// allocated amount, where 2022's sends the source in three and the amount.
// 2021's record 10 has not the procurement law (2022's third field) nor
// the fields 2022's table sends always empty (14 to 16, 18, 19 and 26);
// its other records are 2022's. The log is alike in the three years.
#include "generators/common/arquivos/AM/ABERLIC/AberturaLicitacao.h"

#include "generators/anos/tests/pecas/DoisAnos.h"

namespace AberturaDoisAnosTest_ {

const TCasoMes kMaio{.pacote = "AM", .arquivo = "ABERLIC", .caso = "abertura", .mes = "05"};

TEST(AberturaDoisAnos, CadaAnoNoMesDe2022)
{
    const QStringList de2022 = DoisAnos::Golden("2022", kMaio);
    const DoisAnos::Caso base{.ano = "2022", .fixtura = "2022", .mes = kMaio, .linhas = de2022,
                              .log = DoisAnos::Log_Golden("2022", kMaio),
                              .preparo = DoisAnos::Compras_Liberadas("ABERLIC", "abertura"),
                              .janela = &DoisAnos::Orgao_Licitacao};
    DoisAnos::Caso c2022 = base, c2023 = base, c2021 = base;
    c2022.nome = "2022";
    c2023.nome = "2023";
    c2023.ano = "2023";
    c2023.linhas = DoisAnos::Sem_Campo(DoisAnos::Campo(de2022, "16", 13, QStringLiteral("0000100")), "16", 14);
    ASSERT_EQ(c2023.linhas.filter(QStringLiteral("16;")).size(), 1);
    c2021.nome = "2021";
    c2021.ano = "2021";
    for (const int campo : {25, 18, 17, 15, 14, 13, 2})
        c2021.linhas = DoisAnos::Sem_Campo(c2021.linhas, "10", campo);
    DoisAnos::Confere({c2022, c2023, c2021});
}

} // namespace AberturaDoisAnosTest_
