// The demo's exercise 2023 (scripts/demo --ano 2023): the city hall's works
// package of May 2023 runs clean, with the files of the 2023 layout and the
// first measurement's photo in the documents package under its court name.
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/RegistrosArquivo.h"
#include "generators/common/tests/EscolhasDemo.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <gtest/gtest.h>

namespace DemoObraTest2023_ {

struct DemoObraMaio2023 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2023"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2023, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        FixturaDemo::ExecutaUmAnoAntes(inst, inst.Ano(), QDir(GoldenFile::SourcePath(QStringLiteral("schema/demo/2024"))),
                                       QStringLiteral("2023"), QStringLiteral("2024"));
        inst.CriaDM();
    }
    // The window's choices of the demo (the city hall as its lookup binds
    // it, the first municipality, May) with every file of the works package
    // ticked.
    void Escolhas(TdmGera2023& dm)
    {
        EscolhasDemo::DeMaio(g, dm, Perfil2023(), TdmGera2023::tOBRA, saida.path());
        ASSERT_TRUE(EscolhasDemo::Prefeitura(dm, Perfil2023()));
    }
    std::string dita() const
    {
        return dialogos.Calls().empty() ? std::string() : dialogos.Calls().back().text.toStdString();
    }
    static QByteArray arquivo(const TdmGera2023& dm, const char* codigo)
    {
        QFile f(dm.PathCSV + QLatin1String(codigo) + QStringLiteral(".CSV"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The two inspectors registered in May, the tender's contract in record 10
// and the dispensation's in record 20 only, the works by number and year,
// no log row; the photo sheet in the documents package.
TEST_F(DemoObraMaio2023, WorksPackageOfMayIsCleanWithTheMeasurementPhoto)
{
    TdmGera2023 dm;
    Escolhas(dm);
    if (HasFatalFailure())
        return;
    g.chkRemoverArq.estado = true;
    ASSERT_TRUE(dm.confirmar(1)) << dita();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    EXPECT_EQ(dm.ArqZIP, QStringLiteral("OBRA_01338_02_05_2023"));
    EXPECT_EQ(dm.ArqZipDOCS, QStringLiteral("FOTO_MEDICAO_01338_02_05_2023"));
    EXPECT_EQ(RegistrosArquivo::Registros(arquivo(dm, "IDE"), true), (RegistrosArquivo::TRegistros{{"", 8}}));
    EXPECT_EQ(arquivo(dm, "PESSOA"), QByteArray("10;36925814755;PAULO ROBERTO TEIXEIRA;1; ;\r\n"
                                                "10;14725836982;LUCIANA FERREIRA CAMPOS;1; ;\r\n"));
    EXPECT_EQ(arquivo(dm, "LICOBRAS"), QByteArray("99;\r\n"));
    EXPECT_EQ(arquivo(dm, "EXEOBRAS"),
              QByteArray("10;002;09001;31;2023;2;2023;14;02001; ;12023;REFORMA DA UNIDADE BASICA DE SAUDE DO BAIRRO "
                         "SAO JOSE: COBERTURA, PISOS E INSTALACOES ELETRICAS;https://valedasacacias.mg.gov.br/obras/1;\r\n"
                         "20;002;09001;32;2023;3;2023;15;02001;1;22023;REFORMA EMERGENCIAL DA COBERTURA DO PREDIO DA "
                         "PREFEITURA DANIFICADA PELO TEMPORAL DE 02/05/2023;https://valedasacacias.mg.gov.br/obras/2;\r\n"));
    EXPECT_EQ(arquivo(dm, "CADOBRAS"),
              QByteArray("10;002;12023;1;36925814755;1; ;MG154321D;MG20230456789;06052023;1;\r\n"
                         "10;002;22023;1;14725836982;2; ;A98765-4;RRT14725836;13052023;1;\r\n"
                         "20;002;12023;1;07052023;DIARIO OFICIAL DO MUNICIPIO;08052023;OBRA INICIADA APOS A ORDEM DE "
                         "SERVICO 14/2023;\r\n"
                         "20;002;22023;1;14052023;DIARIO OFICIAL DO MUNICIPIO;15052023;OBRA INICIADA APOS A ORDEM DE "
                         "SERVICO 15/2023;\r\n"
                         "30;002;12023;1; ;1;PRIMEIRA MEDICAO: DEMOLICOES, COBERTURA E QUADRO ELETRICO;07052023;"
                         "29052023;29052023;55628,00;\r\n"));
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2023::tOBRA, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.pacote.endsWith(QStringLiteral("/OBRA_01338_02_05_2023.ZIP"))) << r.pacote.toStdString();
    ASSERT_TRUE(r.documentosCriados);
    QFile foto(GoldenFile::SourcePath(QStringLiteral("schema/demo/anexos/FOTOS_MEDICAO_OBRA_1_1.pdf")));
    ASSERT_TRUE(foto.open(QIODevice::ReadOnly));
    const auto documentos = ZipLido::Conteudo(dm.PathDOCS + dm.ArqZipDOCS + QStringLiteral(".ZIP"));
    ASSERT_TRUE(documentos.has_value());
    EXPECT_EQ(*documentos,
              (std::map<QString, QByteArray>{{QStringLiteral("FOTO_MEDICAO_02_12023_1_1.pdf"), foto.readAll()}}));
}

} // namespace DemoObraTest2023_
