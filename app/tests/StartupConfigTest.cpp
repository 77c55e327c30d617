#include "app/StartupConfig.h"
#include "core/Configuracao.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/Scopes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace StartupConfigTest_ {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QString messageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}


TEST(StartupConfig, MissingConfigurationIsExplainedInPortuguese)
{
    QTemporaryDir dir;
    Define_Pasta_Programa(dir.path());
    const ScopeExit volta([] { Define_Pasta_Programa(QString()); });
    const QString msg = messageOf([] { CriaModuloDados(); });
    EXPECT_TRUE(msg.startsWith(QString::fromUtf8("Arquivo de configuração não encontrado: "))) << msg.toStdString();
    EXPECT_TRUE(msg.endsWith(QString::fromUtf8("KWIM.INI\rVerifique a instalação do sistema."))) << msg.toStdString();
    EXPECT_EQ(DM, nullptr);
}

TEST(StartupConfig, ConfigurationFileOfAnyLetterCaseIsAccepted)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("kwim.ini"), "[KWIM]\r\nAno=2026\r\n");
    Define_Pasta_Programa(dir.path());
    const ScopeExit volta([] { Define_Pasta_Programa(QString()); });
    EXPECT_EQ(messageOf([] { VerificaConfiguracao(); }), QString());
    // The file found is the one on disk, in its own letter case.
    EXPECT_EQ(QFileInfo(Arquivo_Configuracao(QStringLiteral("KWIM.INI"))).canonicalFilePath(),
              QFileInfo(dir.filePath("kwim.ini")).canonicalFilePath());
}

TEST(StartupConfig, DatabaseProblemsAreExplainedAndNothingIsCreated)
{
    struct Case {
        const char* servidor;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"", "Base de dados não encontrada ou inacessível: "},
        {"127.0.0.1/1", "O servidor da base de dados não respondeu: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        TestInstalacao inst(QStringLiteral("2026"), false);
        writeFile(inst.PastaPrograma() + "GAVRO.INI", "[BANCO]\r\nUsuario=SYSDBA\r\nSenha=segredo-do-teste\r\n");
        QFile::remove(inst.CaminhoBase("2026"));
        inst.DefineChave("Servidor", c.servidor);
        const QString msg = messageOf([] { CriaModuloDados(); });
        EXPECT_TRUE(msg.startsWith(QString::fromUtf8(c.expected) + Caminho_Base_Ano())) << msg.toStdString();
        EXPECT_TRUE(msg.contains(QString::fromUtf8("\r\rDescrição do problema: "))) << msg.toStdString();
        EXPECT_FALSE(msg.contains("segredo-do-teste"));
        EXPECT_EQ(DM, nullptr);
        EXPECT_FALSE(QFile::exists(inst.CaminhoBase("2026")));
    }
}

TEST(StartupConfig, StartsOnTheInstallationAndReadsTheClientRow)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    {
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase("2026"));
        c.ExecSQL("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, :NOME, '2026')",
                  {QString::fromUtf8("PREFEITURA MUNICIPAL DE SÃO JOÃO")});
    }
    CriaModuloDados();
    ASSERT_NE(DM, nullptr);
    EXPECT_TRUE(DM->Conexao.Connected());
    EXPECT_EQ(DM->Conexao.Params().Database(), inst.CaminhoBase("2026"));
    EXPECT_EQ(DM->CadCli->CLNT1(), QString::fromUtf8("PREFEITURA MUNICIPAL DE SÃO JOÃO"));
    EXPECT_EQ(DM->CadCli->Exercicio(), "2026");
}

} // namespace StartupConfigTest_
