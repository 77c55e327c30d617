// The demo's exercise 2021 (scripts/demo --ano 2021): the city hall's works
// package of May 2021 runs clean, with the files of the 2021 layout and the
// first measurement's photo in the documents package under its court name.
#include "generators/2021/tests/DemoAno2021.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/tests/EscolhasDemo.h"
#include "generators/common/tests/RegistrosArquivo.h"

#include "platform/testkit/ZipLido.h"

#include <map>
#include <string>
#include <gtest/gtest.h>

namespace DemoObraTest2021_ {

struct DemoObraMaio2021 : DemoAno2021::Maio {
    // The window's choices of the demo (the city hall as its lookup binds
    // it, the first municipality, May) with every file of the works package
    // ticked.
    void Escolhas(TdmGera2021& dm)
    {
        EscolhasDemo::DeMaio(g, dm, Perfil2021(), TdmGera2021::tOBRA, saida.path());
        ASSERT_TRUE(EscolhasDemo::Prefeitura(dm, Perfil2021()));
    }
    std::string dita() const
    {
        return dialogos.Calls().empty() ? std::string() : dialogos.Calls().back().text.toStdString();
    }
    static QByteArray arquivo(const TdmGera2021& dm, const char* codigo)
    {
        QFile f(dm.PathCSV + QLatin1String(codigo) + QStringLiteral(".CSV"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The engineer registered in May, the works contract of the bidding in
// record 10 with its item's lot and without 2022's field of how the
// contract came, the works by its court number, no log row; the photo in
// the documents package.
TEST_F(DemoObraMaio2021, WorksPackageOfMayIsCleanWithTheMeasurementPhoto)
{
    TdmGera2021 dm;
    Escolhas(dm);
    if (HasFatalFailure())
        return;
    g.chkRemoverArq.estado = true;
    ASSERT_TRUE(dm.confirmar(1)) << dita();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    EXPECT_EQ(dm.ArqZIP, QStringLiteral("OBRA_01338_02_05_2021"));
    EXPECT_EQ(dm.ArqZipDOCS, QStringLiteral("FOTO_MEDICAO_01338_02_05_2021"));
    EXPECT_EQ(RegistrosArquivo::Registros(arquivo(dm, "IDE"), true), (RegistrosArquivo::TRegistros{{"", 8}}));
    EXPECT_EQ(arquivo(dm, "PESSOA"), QByteArray("10;41852963719;MARCOS VINICIUS AZEVEDO;1; ;\r\n"));
    EXPECT_EQ(arquivo(dm, "LICOBRAS"), QByteArray("99;\r\n"));
    EXPECT_EQ(arquivo(dm, "EXEOBRAS"),
              QByteArray("10;002;02041;41;2021;2021;1130;02041;0001;0012021;PAVIMENTACAO DA RUA DAS ACACIAS - "
                         "TRECHO 1;https://valedasacacias.mg.gov.br/transparencia/obras/1-2021;\r\n"));
    EXPECT_EQ(arquivo(dm, "CADOBRAS"),
              QByteArray("10;002;0012021;1;41852963719;1; ;MG162233D;1420210113000;03052021;1;\r\n"
                         "20;002;0012021;1;03052021;DIARIO OFICIAL DO MUNICIPIO;04052021; ;\r\n"
                         "30;002;0012021;1; ;1;PRIMEIRA MEDICAO: DRENAGEM E BASE;03052021;28052021;28052021;"
                         "48310,40;\r\n"));
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2021::tOBRA, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.pacote.endsWith(QStringLiteral("/OBRA_01338_02_05_2021.ZIP"))) << r.pacote.toStdString();
    ASSERT_TRUE(r.documentosCriados);
    const auto documentos = ZipLido::Conteudo(dm.PathDOCS + dm.ArqZipDOCS + QStringLiteral(".ZIP"));
    ASSERT_TRUE(documentos.has_value());
    QFile foto(GoldenFile::SourcePath(QStringLiteral("schema/demo/anexos/FOTOS_MEDICAO_OBRA_1_1.pdf")));
    ASSERT_TRUE(foto.open(QIODevice::ReadOnly));
    EXPECT_EQ(*documentos,
              (std::map<QString, QByteArray>{{QStringLiteral("FOTO_MEDICAO_02_0012021_1_1.pdf"), foto.readAll()}}));
}

} // namespace DemoObraTest2021_
