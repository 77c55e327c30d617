// The demo database of scripts/demo --ano 2025: the city hall's works
// package of May 2025 and the basic registration's sequence 1 run clean,
// with the files of the 2025 layout.
#include "generators/2025/tests/DemoAno2025.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/ZipLido.h"

#include <QFile>
#include <map>
#include <gtest/gtest.h>

namespace DemoObraBasicoTest_ {

struct DemoObraBasico2025 : DemoAno2025::Demo {
    bool roda() { return dm->confirmar(1, false, QStringLiteral("PRODUCAO"), QString(), 0); }

    QByteArray arquivo(const char* codigo) const
    {
        QFile f(dm->PathCSV + QLatin1String(codigo) + QStringLiteral(".CSV"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The works of May with the 2025 records (no foreign contractor's name, no
// bulletin mark), the first measurement's photo in the documents package
// under its court name.
TEST_F(DemoObraBasico2025, WorksPackageOfMayIsCleanWithTheMeasurementPhoto)
{
    Prepara(TdmGERA2025::tOBRA);
    ASSERT_TRUE(roda());
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
    EXPECT_EQ(dm->ArqZIP, QStringLiteral("OBRA_01338_02_05_2025"));
    EXPECT_EQ(dm->ArqZipDOCS, QStringLiteral("FOTO_MEDICAO_01338_02_05_2025"));
    EXPECT_EQ(arquivo("LICOBRAS"), QByteArray("99;\r\n"));
    EXPECT_EQ(arquivo("CADOBRAS"),
              QByteArray("10;002;3120251;1;1;36925814755;1; ;MG154321D;MG20250456789;06052025;1;\r\n"
                         "10;002;3220252;1;1;14725836982;2; ;A98765-4;RRT14725836;13052025;1;\r\n"
                         "20;002;3120251;1;07052025;DIARIO OFICIAL DO MUNICIPIO;08052025;OBRA INICIADA APOS A ORDEM DE "
                         "SERVICO 14/2025;\r\n"
                         "20;002;3220252;1;14052025;DIARIO OFICIAL DO MUNICIPIO;15052025;OBRA INICIADA APOS A ORDEM DE "
                         "SERVICO 15/2025;\r\n"
                         "30;002;3120251;1; ;1;PRIMEIRA MEDICAO: DEMOLICOES, COBERTURA E QUADRO ELETRICO;07052025;"
                         "29052025;29052025;55628,00;\r\n"));
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2025::tOBRA, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    ASSERT_TRUE(r.documentosCriados);
    QFile foto(GoldenFile::SourcePath(QStringLiteral("schema/demo/anexos/FOTOS_MEDICAO_OBRA_1_1.pdf")));
    ASSERT_TRUE(foto.open(QIODevice::ReadOnly));
    const auto documentos = ZipLido::Conteudo(dm->PathDOCS + dm->ArqZipDOCS + QStringLiteral(".zip"));
    ASSERT_TRUE(documentos.has_value());
    EXPECT_EQ(*documentos,
              (std::map<QString, QByteArray>{{QStringLiteral("FOTO_MEDICAO_02_3120251_1_1.pdf"), foto.readAll()}}));
}

TEST_F(DemoObraBasico2025, BasicRegistrationSequenceOneIsClean)
{
    Prepara(TdmGERA2025::tBASICO);
    dm->nroSeqRemessaCadBas = QStringLiteral("1");
    ASSERT_TRUE(roda());
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
    EXPECT_EQ(dm->ArqZIP, QStringLiteral("BASICO_01338_02_2025"));
    // The identification ends with the sequence.
    EXPECT_TRUE(arquivo("IDE").endsWith(" ;1;\r\n")) << arquivo("IDE").toStdString();
    for (const char* codigo : {"PESSOA", "ITEM"})
        EXPECT_FALSE(arquivo(codigo).isEmpty()) << codigo;
}

} // namespace DemoObraBasicoTest_
