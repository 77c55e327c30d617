// The demo's exercise 2022 (scripts/demo --ano 2022): the city hall's
// procurement-notice submission 1 of May 2022. The tenders' file announces
// the reverse auction 84/2022 published on 10 May and the waivers' file the
// waiver 95/2022 published on the 7th, each with its stored document saved
// beside the package under the body as registered; neither has a row in
// the log, the notices' files running none of the contracts' code checks.
#include "generators/2022/tests/DemoAno2022.h"

#include "generators/common/testkit/DocumentosEdital.h"

#include <gtest/gtest.h>

namespace DemoEditalTest2022_ {

struct DemoEditalMaio2022 : DemoAno2022::Maio {
    // The file `arquivo` of submission 1 and its log; the documents' folder
    // in `documentos`.
    std::pair<QByteArray, QByteArray> Edital(const char* arquivo, QStringList& documentos)
    {
        const TCasoMes c{.pacote = "EDITAL", .arquivo = arquivo, .caso = "demo", .mes = "05", .remessa = "1",
                         .linkEdital = "https://valedasacacias.mg.gov.br/licitacoes"};
        return DocumentosEditalTeste::Arquivo_E_Documentos(
            Ano2022::Cria(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/')), c, documentos);
    }
};

TEST_F(DemoEditalMaio2022, TheMonthsTenderAndWaiverWithTheirDocuments)
{
    QStringList documentos;
    const auto [ralic, logRalic] = Edital("RALIC", documentos);
    EXPECT_EQ(ralic, QByteArray("10;002;02001; ;2022;84;1; ;2;06;1;8;2022;10052022;"
                                "https://valedasacacias.mg.gov.br/licitacoes;1; ;2;"
                                "AQUISICAO DE MATERIAL ESCOLAR - \"REDE MUNICIPAL\"; ;15400,00;0,00; ;9;"
                                "Outras origens de recurso;1;\r\n"));
    EXPECT_EQ(logRalic, QByteArray());
    EXPECT_TRUE(documentos.contains(QStringLiteral("EDITAL_01338_02_02001_2022_84.PDF")))
        << documentos.join(' ').toStdString();

    const auto [redispi, logRedispi] = Edital("REDISPI", documentos);
    EXPECT_EQ(redispi, QByteArray("10;002;02001; ;2022;95;1;1; ;1;02052022;2;"
                                  "AQUISICAO DE KITS DE LIMPEZA - \"ESCOLAS\";2;PEQUENO VALOR;"
                                  "MENOR PRECO ENTRE TRES ORCAMENTOS;4500,00;0,00;"
                                  "https://valedasacacias.mg.gov.br/licitacoes;\r\n"));
    EXPECT_EQ(logRedispi, QByteArray());
    EXPECT_TRUE(documentos.contains(QStringLiteral("DISPENSA_01338_02_02001_2022_95_1.PDF")))
        << documentos.join(' ').toStdString();
}

} // namespace DemoEditalTest2022_
