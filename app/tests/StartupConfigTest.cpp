#include "app/StartupConfig.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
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

} // namespace

TEST(StartupConfig, BuildsTheYearDatabasePathForLocalAndServerModes)
{
    EXPECT_EQ(YearDatabasePath("", "C:\\KWIM_8\\DADOS\\", "WINDOWS", "2026"), "C:\\KWIM_8\\DADOS\\ARQ2026\\KWIM2026.FDB");
    EXPECT_EQ(YearDatabasePath("srv", "/dados/", "LINUX", "2024"), "srv:/dados/ARQ2024/KWIM2024.FDB");
    EXPECT_EQ(YearDatabasePath("srv", "C:\\DADOS\\", "linux", "2024"), "srv:C:\\DADOS\\ARQ2024\\KWIM2024.FDB");
    // Without a year the name has none either.
    EXPECT_EQ(YearDatabasePath("", "/d/", "LINUX", ""), "/d/ARQ/KWIM.FDB");
}

TEST(StartupConfig, ReadsTheYearAndTheDatabaseUserWithItsDefault)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("KWIM.INI"), "[KWIM]\r\nAno=2026\r\nServidor=\r\nCaminho_Base_Dados=/dados/\r\nSO_Servidor=LINUX\r\n");
    StartupConfig c = ReadStartupConfig(dir.path());
    EXPECT_EQ(c.ano, "2026");
    EXPECT_EQ(c.database, "/dados/ARQ2026/KWIM2026.FDB");
    EXPECT_EQ(c.userName, "MUQHTTT3");
    EXPECT_EQ(c.password, "wolk");

    writeFile(dir.filePath("GAVRO.INI"), "[BANCO]\r\nUsuario=OUTRO\r\nSenha=segredo\r\n");
    c = ReadStartupConfig(dir.path());
    EXPECT_EQ(c.userName, "OUTRO");
    EXPECT_EQ(c.password, "segredo");
}

TEST(StartupConfig, MissingConfigurationIsExplainedInPortuguese)
{
    QTemporaryDir dir;
    QString msg = messageOf([&] { ReadStartupConfig(dir.path()); });
    EXPECT_TRUE(msg.startsWith(QString::fromUtf8("Arquivo de configuração não encontrado: "))) << msg.toStdString();
    EXPECT_TRUE(msg.contains("KWIM.INI"));
}

TEST(StartupConfig, DatabaseProblemsAreExplainedAndNothingIsCreated)
{
    QTemporaryDir dir;
    struct Case {
        QString database;
        const char* expected;
    } cases[] = {
        {dir.filePath("ARQ2026/KWIM2026.FDB"), "Base de dados não encontrada ou inacessível: "},
        {QStringLiteral("127.0.0.1/1:/dados/KWIM2026.FDB"), "O servidor da base de dados não respondeu: "},
    };
    for (const auto& c : cases) {
        StartupConfig config;
        config.database = c.database;
        config.userName = TestDatabase::TestUser();
        TFDConnection conn;
        QString msg = messageOf([&] { OpenYearDatabase(config, conn); });
        EXPECT_TRUE(msg.startsWith(QString::fromUtf8(c.expected))) << msg.toStdString();
        EXPECT_TRUE(msg.contains(QString::fromUtf8("Descrição do problema: "))) << msg.toStdString();
        EXPECT_FALSE(msg.contains("wolk"));
        EXPECT_FALSE(conn.Connected());
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("ARQ2026/KWIM2026.FDB")));
}

TEST(StartupConfig, OpensTheConfiguredDatabase)
{
    TestDatabase db;
    StartupConfig config;
    config.database = db.Path();
    config.userName = TestDatabase::TestUser();
    TFDConnection conn;
    OpenYearDatabase(config, conn);
    EXPECT_TRUE(conn.Connected());
}
