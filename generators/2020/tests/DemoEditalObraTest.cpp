// The demo's exercise 2020 (scripts/demo --ano 2020): the city hall's
// procurement-notice submission 1 of May 2020 (the reverse auction 112/2020
// and the waiver 105/2020, each with its stored document beside the
// package) and its works package of May with the first measurement's photo;
// no row in either log.
#include "generators/2020/tests/DemoAno2020.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/DocumentosEdital.h"
#include "generators/common/tests/EscolhasDemo.h"

#include "platform/testkit/ZipLido.h"

#include <map>
#include <gtest/gtest.h>

namespace DemoEditalObraTest2020_ {

struct DemoEditalObraMaio2020 : DemoAno2020::Maio {
    // The file `arquivo` of submission 1 and its log; the documents' folder
    // in `documentos`.
    std::pair<QByteArray, QByteArray> Edital(const char* arquivo, QStringList& documentos)
    {
        const TCasoMes c{.pacote = "EDITAL", .arquivo = arquivo, .caso = "demo", .mes = "05", .remessa = "1",
                         .linkEdital = "https://valedasacacias.mg.gov.br/licitacoes"};
        return DocumentosEditalTeste::Arquivo_E_Documentos(
            Ano2020::Cria(g, c, QStringLiteral("2020"), saida.path() + QLatin1Char('/')), c, documentos);
    }
    static QByteArray arquivo(const TdmGera2020& dm, const char* codigo)
    {
        QFile f(dm.PathCSV + QLatin1String(codigo) + QStringLiteral(".CSV"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(DemoEditalObraMaio2020, TheMonthsTenderAndWaiverWithTheirDocuments)
{
    QStringList documentos;
    const auto [ralic, logRalic] = Edital("RALIC", documentos);
    EXPECT_EQ(ralic, QByteArray("10;002;02001; ;2020;112;1; ;6;1;9;2020;10052020;"
                                "https://valedasacacias.mg.gov.br/licitacoes;1;2;"
                                "AQUISICAO DE MATERIAL ESCOLAR - \"REDE MUNICIPAL\"; ;15400,00;0,00; ;9;"
                                "Outras origens de recurso;\r\n"));
    EXPECT_EQ(logRalic, QByteArray());
    EXPECT_TRUE(documentos.contains(QStringLiteral("EDITAL_01338_02_02001_2020_112.PDF")))
        << documentos.join(' ').toStdString();

    const auto [redispi, logRedispi] = Edital("REDISPI", documentos);
    EXPECT_EQ(redispi, QByteArray("10;002;02001; ;2020;105;1;1; ;02052020;2;"
                                  "AQUISICAO DE KITS DE LIMPEZA - \"ESCOLAS\";PEQUENO VALOR;"
                                  "MENOR PRECO ENTRE TRES ORCAMENTOS;0,00;0,00;\r\n"));
    EXPECT_EQ(logRedispi, QByteArray());
    EXPECT_TRUE(documentos.contains(QStringLiteral("DISPENSA_01338_02_02001_2020_105_1.PDF")))
        << documentos.join(' ').toStdString();
    // The package's third file, the submission's identification, leaves no
    // log row either.
    const auto [ide, logIde] = Edital("IDE", documentos);
    EXPECT_FALSE(ide.isEmpty());
    EXPECT_EQ(logIde, QByteArray());
}

// The engineer registered in May, the works contract in record 10 of 2020's
// eight fields, the works by its court number; the photo in the documents
// package.
TEST_F(DemoEditalObraMaio2020, WorksPackageOfMayIsCleanWithTheMeasurementPhoto)
{
    TdmGera2020 dm;
    EscolhasDemo::DeMaio(g, dm, Perfil2020(), TdmGera2020::tOBRA, saida.path());
    ASSERT_TRUE(EscolhasDemo::Prefeitura(dm, Perfil2020()));
    g.chkRemoverArq.estado = true;
    ASSERT_TRUE(dm.confirmar(1));
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    EXPECT_EQ(arquivo(dm, "PESSOA"), QByteArray("10;41852963719;MARCOS VINICIUS AZEVEDO;1; ;\r\n"));
    EXPECT_EQ(arquivo(dm, "LICOBRAS"), QByteArray("99;\r\n"));
    EXPECT_EQ(arquivo(dm, "EXEOBRAS"),
              QByteArray("10;002;02041;41;2020;0012020;PAVIMENTACAO DA RUA DAS ACACIAS - TRECHO 1;"
                         "https://valedasacacias.mg.gov.br/transparencia/obras/1-2020;\r\n"));
    EXPECT_EQ(arquivo(dm, "CADOBRAS"),
              QByteArray("10;002;0012020;1;41852963719;1;MG162233D;1420200113000;03052020;1;\r\n"
                         "20;002;0012020;1;03052020;DIARIO OFICIAL DO MUNICIPIO;04052020; ;\r\n"
                         "30;002;0012020;1; ;1;PRIMEIRA MEDICAO: DRENAGEM E BASE;03052020;28052020;28052020;"
                         "48310,40;\r\n"));
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2020::tOBRA, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    ASSERT_TRUE(r.documentosCriados);
    const auto documentos = ZipLido::Conteudo(dm.PathDOCS + dm.ArqZipDOCS + QStringLiteral(".ZIP"));
    ASSERT_TRUE(documentos.has_value());
    QFile foto(GoldenFile::SourcePath(QStringLiteral("schema/demo/anexos/FOTOS_MEDICAO_OBRA_1_1.pdf")));
    ASSERT_TRUE(foto.open(QIODevice::ReadOnly));
    EXPECT_EQ(*documentos,
              (std::map<QString, QByteArray>{{QStringLiteral("FOTO_MEDICAO_02_0012020_1_1.pdf"), foto.readAll()}}));
}

} // namespace DemoEditalObraTest2020_
