#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "documents/TKXFileManagerArquivo.h"
#include "documents/TKXFileManagerConfiguracao.h"
#include "documents/TKXFileManagerPasta.h"
#include "documents/TKXFileManagerUtils.h"
#include "documents/TKXFileManagerValidaArquivo.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KXFileManagerUtilsTest_ {

TEST(KXFileManagerUtils, SizesReadInTheLargestUnitTheyExceed)
{
    const std::pair<qint64, const char*> casos[] = {
        {0, "0 Bytes"},          {1024, "1024 Bytes"},    {1025, "1 KB"},
        {1536, "1,5 KB"},        {1048576, "1024 KB"},    {1048577, "1 MB"},
        {10485760, "10 MB"},     {10485770, "10 MB"},     {qint64(3) << 30, "3 GB"},
    };
    for (const auto& [bytes, texto] : casos)
        EXPECT_EQ(TKXFileManagerUtils::FormatarTamanhoArquivo(bytes), QString::fromUtf8(texto)) << bytes;
}

TEST(KXFileManagerUtils, AMegabyteIsTwoToTheTwentiethAndLargeLimitsDoNotOverflow)
{
    EXPECT_EQ(TKXFileManagerUtils::IntToMB(10), 10485760);
    EXPECT_EQ(TKXFileManagerUtils::IntToMB(25), 26214400);
    EXPECT_EQ(TKXFileManagerUtils::IntToMB(2048), qint64(2147483648));
    EXPECT_EQ(TKXFileManagerUtils::IntToMB(4096), qint64(4294967296));
}

TEST(KXFileManagerUtils, FileRecordsComeFromDiskAndDatasets)
{
    QTemporaryDir dir;
    TKXFileManagerArquivo a;
    a.LoadFromFile(dir.filePath(QStringLiteral("falta.pdf")));
    EXPECT_EQ(a.Nome, QString());
    EXPECT_EQ(a.Download + a.Altera + a.Exclui, u"SSS"_qs);
    EXPECT_TRUE(TKXFileManagerArquivo::DataVazia(a.DataInclusao));

    QFile f(dir.filePath(QStringLiteral("relatorio_final.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4");
    f.close();
    a.LoadFromFile(f.fileName());
    EXPECT_EQ(a.Nome, u"relatorio_final.pdf"_qs);
    EXPECT_EQ(a.Descricao, u"relatorio_final.pdf"_qs);
    EXPECT_EQ(a.Tamanho, 8);
    EXPECT_EQ(a.ContentType, u"application/pdf"_qs);
    EXPECT_THROW(TKXFileManagerUtils::GetTamanhoArquivo(dir.filePath(QStringLiteral("falta"))), EArgumentException);

    // A folder row without its rights reads them as denied.
    TClientDataSet pastas;
    pastas.FieldDefs().Add(QStringLiteral("COD_PAS"), TFieldType::ftLargeint);
    pastas.FieldDefs().Add(QStringLiteral("DESCR_PAS"), TFieldType::ftString, 50);
    pastas.CreateDataSet();
    pastas.AppendRecord({Variant(qint64(5)), Variant(QStringLiteral("Fotos"))});
    TKXFileManagerPasta p;
    p.LoadFormDataSet(pastas);
    EXPECT_EQ(p.Id, 5);
    EXPECT_EQ(p.Raiz + p.Altera + p.Exclui + p.Abre + p.Upload, u"NNNNN"_qs);
}

class KXFileManagerConfiguracaoTest : public ::testing::Test {
protected:
    TestInstalacao instalacao;
};

TEST_F(KXFileManagerConfiguracaoTest, TheDatabasePlaceComesFromTheEntityRowsElseFromKwimIni)
{
    instalacao.DefineChave(QStringLiteral("ServidorAnexos"), QStringLiteral("10.0.0.5/3051"));
    instalacao.DefineChave(QStringLiteral("Caminho_Base_Dados_Anexos"), QStringLiteral("C:\\Dados"));
    {
        TKXFileManagerConfiguracao c;
        EXPECT_EQ(c.GetServidor(), u"10.0.0.5"_qs);
        EXPECT_EQ(c.GetPorta(), 3051);
        EXPECT_EQ(c.GetBaseDados(), u"C:\\Dados\\FILESERVER\\FILESERVER.FDB"_qs);
        EXPECT_EQ(c.GetTamanhoMaximoArquivo(), 10485760);
        EXPECT_EQ(c.GetUsuarioBanco(), u"QVSANEXOS"_qs);
    }
    // Rows of the entity win, even for a key they lack.
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR) VALUES ('DB_ANEXOS', 'ServidorAnexos', "
                                       "'3050')"));
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, TAMANHO_ANEXO) VALUES (1, '2026', '25')"));
    TKXFileManagerConfiguracao c;
    EXPECT_EQ(c.GetServidor(), QString());
    EXPECT_EQ(c.GetPorta(), 3050);
    EXPECT_EQ(c.GetBaseDados(), u"/FILESERVER/FILESERVER.FDB"_qs);
    EXPECT_EQ(c.GetTamanhoMaximoArquivo(), 26214400);
    EXPECT_EQ(c.GetExercicio(), 2026);
}

TEST(KXFileManagerConfiguracao, ServerPortAndPathAreSplitAndJoinedAsTheSuiteWritesThem)
{
    const std::tuple<const char*, const char*, const char*> servidores[] = {
        {"192.168.0.10/3050", "192.168.0.10", "3050"}, {"3050", "", "3050"}, {"srv/30/50", "srv", "30/50"}};
    for (const auto& [valor, servidor, porta] : servidores) {
        QString s, p;
        TKXFileManagerConfiguracao::DividirServidor(QString::fromUtf8(valor), s, p);
        EXPECT_EQ(s, QString::fromUtf8(servidor));
        EXPECT_EQ(p, QString::fromUtf8(porta));
    }
    const std::pair<const char*, const char*> caminhos[] = {{"C:\\Dados", "C:\\Dados\\FILESERVER\\FILESERVER.FDB"},
                                                            {"C:\\Dados\\", "C:\\Dados\\FILESERVER\\FILESERVER.FDB"},
                                                            {"/srv/dados", "/srv/dados/FILESERVER/FILESERVER.FDB"},
                                                            {"", "/FILESERVER/FILESERVER.FDB"}};
    for (const auto& [base, caminho] : caminhos)
        EXPECT_EQ(TKXFileManagerConfiguracao::CaminhoBaseDados(QString::fromUtf8(base)), QString::fromUtf8(caminho));
}

} // namespace KXFileManagerUtilsTest_
