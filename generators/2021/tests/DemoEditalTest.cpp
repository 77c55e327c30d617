// The demo's exercise 2021 (scripts/demo --ano 2021): the city hall's
// procurement-notice submission 1 of May 2021. The tenders' file announces
// the reverse auction 112/2021 published on 10 May and the waivers' file the
// waiver 105/2021 published on the 7th, each with its stored document saved
// beside the package under the body as registered; neither has a row in
// the log.
#include "generators/2021/tests/DemoAno2021.h"

#include "generators/common/testkit/DocumentosEdital.h"

#include <gtest/gtest.h>

namespace DemoEditalTest2021_ {

struct DemoEditalMaio2021 : DemoAno2021::Maio {
    // The file `arquivo` of submission 1 and its log; the documents' folder
    // in `documentos`.
    std::pair<QByteArray, QByteArray> Edital(const char* arquivo, QStringList& documentos)
    {
        const TCasoMes c{.pacote = "EDITAL", .arquivo = arquivo, .caso = "demo", .mes = "05", .remessa = "1",
                         .linkEdital = "https://valedasacacias.mg.gov.br/licitacoes"};
        return DocumentosEditalTeste::Arquivo_E_Documentos(
            Ano2021::Cria(g, c, QStringLiteral("2021"), saida.path() + QLatin1Char('/')), c, documentos);
    }
};

TEST_F(DemoEditalMaio2021, TheMonthsTenderAndWaiverWithTheirDocuments)
{
    QStringList documentos;
    const auto [ralic, logRalic] = Edital("RALIC", documentos);
    EXPECT_EQ(ralic, QByteArray("10;002;02001; ;2021;112;1; ;6;1;9;2021;10052021;"
                                "https://valedasacacias.mg.gov.br/licitacoes;1;2;"
                                "AQUISICAO DE MATERIAL ESCOLAR - \"REDE MUNICIPAL\"; ;15400,00;0,00; ;9;"
                                "Outras origens de recurso;1;\r\n"));
    EXPECT_EQ(logRalic, QByteArray());
    EXPECT_TRUE(documentos.contains(QStringLiteral("EDITAL_01338_02_02001_2021_112.PDF")))
        << documentos.join(' ').toStdString();

    const auto [redispi, logRedispi] = Edital("REDISPI", documentos);
    EXPECT_EQ(redispi, QByteArray("10;002;02001; ;2021;105;1;1; ;02052021;2;"
                                  "AQUISICAO DE KITS DE LIMPEZA - \"ESCOLAS\";PEQUENO VALOR;"
                                  "MENOR PRECO ENTRE TRES ORCAMENTOS;4500,00;0,00;"
                                  "https://valedasacacias.mg.gov.br/licitacoes;\r\n"));
    EXPECT_EQ(logRedispi, QByteArray());
    EXPECT_TRUE(documentos.contains(QStringLiteral("DISPENSA_01338_02_02001_2021_105_1.PDF")))
        << documentos.join(' ').toStdString();
    // The package's third file, the submission's identification, leaves no
    // log row either.
    const auto [ide, logIde] = Edital("IDE", documentos);
    EXPECT_FALSE(ide.isEmpty());
    EXPECT_EQ(logIde, QByteArray());
}

} // namespace DemoEditalTest2021_
