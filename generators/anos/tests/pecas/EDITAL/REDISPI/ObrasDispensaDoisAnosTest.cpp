// The waivers' summary walk on 2023's May of the waivers (dispensas),
// through 2023's path and 2022's. The process 52, rectified after its
// publication with the court kind '3': 2023 writes that kind; 2022 writes
// '3' only for a process of COMP 4 or 7 and '2' for a rectification on or
// before the publication, so '1' here, the reason still written. 2023 alone
// checks the justification and the reason; the documents' link advice
// names each year's module.
#include "generators/common/arquivos/EDITAL/REDISPI/ObrasDispensa.h"

#include "generators/anos/tests/pecas/DoisAnos.h"

namespace ObrasDispensaDoisAnosTest_ {

const TCasoMes kMaio{.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "dispensas", .mes = "05"};

TEST(ObrasDispensaDoisAnos, CadaAnoNoMesDe2023)
{
    const QStringList de2023 = DoisAnos::Golden("2023", kMaio);
    const QByteArrayList log2023 = DoisAnos::Log_Golden("2023", kMaio);
    const DoisAnos::Caso base{.ano = "2023", .fixtura = "2023", .mes = kMaio, .linhas = de2023, .log = log2023};
    DoisAnos::Caso c2023 = base, c2022 = base;
    c2023.nome = "2023";
    c2022.nome = "2022";
    c2022.ano = "2022";
    c2022.linhas.clear();
    for (QString l : de2023) {
        if (l.startsWith(QLatin1String("10;002;02001; ;2023;52;4;3;")))
            l.replace(QStringLiteral(";52;4;3;"), QStringLiteral(";52;4;1;"));
        c2022.linhas << l;
    }
    ASSERT_NE(c2022.linhas, de2023);
    QByteArrayList log2022;
    for (QByteArray l : log2023) {
        if (l.contains("| (10) JUSTIFICATIVA DA DISPENSA/INEXIGIBILIDADE |"))
            continue;
        log2022 << l.replace("INFORMAR EM MÓDULO VORTA >> GERADOR CSV", "INFORMAR EM MÓDULO GAVRO >> GERADOR CSV");
    }
    ASSERT_EQ(log2022.size(), log2023.size() - 1);
    c2022.log = log2022;
    DoisAnos::Confere({c2023, c2022});
}

} // namespace ObrasDispensaDoisAnosTest_
