// The demo's exercise 2022 (scripts/demo --ano 2022): the city hall's works
// package of May 2022 runs clean, with the files of the 2022 layout and the
// first measurement's photo in the documents package under its court name.
#include "generators/2022/tests/DemoAno2022.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/tests/EscolhasDemo.h"
#include "generators/common/tests/RegistrosArquivo.h"

#include "platform/testkit/ZipLido.h"

#include <map>
#include <string>
#include <gtest/gtest.h>

namespace DemoObraTest2022_ {

struct DemoObraMaio2022 : DemoAno2022::Maio {
    // The window's choices of the demo (the city hall as its lookup binds
    // it, the first municipality, May) with every file of the works package
    // ticked.
    void Escolhas(TdmGera2022& dm)
    {
        EscolhasDemo::DeMaio(g, dm, Perfil2022(), TdmGera2022::tOBRA, saida.path());
        ASSERT_TRUE(EscolhasDemo::Prefeitura(dm, Perfil2022()));
    }
    std::string dita() const
    {
        return dialogos.Calls().empty() ? std::string() : dialogos.Calls().back().text.toStdString();
    }
    static QByteArray arquivo(const TdmGera2022& dm, const char* codigo)
    {
        QFile f(dm.PathCSV + QLatin1String(codigo) + QStringLiteral(".CSV"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The engineer registered in May, the works contract of the bidding in
// record 10 with its item's lot, the works by its court number, no log row;
// the photo in the documents package.
TEST_F(DemoObraMaio2022, WorksPackageOfMayIsCleanWithTheMeasurementPhoto)
{
    TdmGera2022 dm;
    Escolhas(dm);
    if (HasFatalFailure())
        return;
    g.chkRemoverArq.estado = true;
    ASSERT_TRUE(dm.confirmar(1)) << dita();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    EXPECT_EQ(dm.ArqZIP, QStringLiteral("OBRA_01338_02_05_2022"));
    EXPECT_EQ(dm.ArqZipDOCS, QStringLiteral("FOTO_MEDICAO_01338_02_05_2022"));
    EXPECT_EQ(RegistrosArquivo::Registros(arquivo(dm, "IDE"), true), (RegistrosArquivo::TRegistros{{"", 8}}));
    EXPECT_EQ(arquivo(dm, "PESSOA"), QByteArray("10;52998224725;PAULO ROBERTO TEIXEIRA;1; ;\r\n"));
    EXPECT_EQ(arquivo(dm, "LICOBRAS"), QByteArray("99;\r\n"));
    EXPECT_EQ(arquivo(dm, "EXEOBRAS"),
              QByteArray("10;002;02004;31;2022;2;2022;850;02004;0001;0012022;REFORMA DA UNIDADE BASICA DE SAUDE - "
                         "BAIRRO SAO JOSE;https://abadia.mg.gov.br/transparencia/obras/1-2022;\r\n"));
    EXPECT_EQ(arquivo(dm, "CADOBRAS"),
              QByteArray("10;002;0012022;1;52998224725;1; ;MG154321D;1420220085000;02052022;1;\r\n"
                         "20;002;0012022;1;02052022;DIARIO OFICIAL DO MUNICIPIO;03052022; ;\r\n"
                         "30;002;0012022;1; ;1;PRIMEIRA MEDICAO: DEMOLICOES E COBERTURA;02052022;27052022;27052022;"
                         "55628,00;\r\n"));
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2022::tOBRA, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.pacote.endsWith(QStringLiteral("/OBRA_01338_02_05_2022.ZIP"))) << r.pacote.toStdString();
    ASSERT_TRUE(r.documentosCriados);
    const auto documentos = ZipLido::Conteudo(dm.PathDOCS + dm.ArqZipDOCS + QStringLiteral(".ZIP"));
    ASSERT_TRUE(documentos.has_value());
    QFile foto(GoldenFile::SourcePath(QStringLiteral("schema/demo/anexos/FOTOS_MEDICAO_OBRA_1_1.pdf")));
    ASSERT_TRUE(foto.open(QIODevice::ReadOnly));
    EXPECT_EQ(*documentos,
              (std::map<QString, QByteArray>{{QStringLiteral("FOTO_MEDICAO_02_0012022_1_1.pdf"), foto.readAll()}}));
}

} // namespace DemoObraTest2022_
