#include "LogDBTestSupport.h"

#include "log/InstalaLog.h"
#include "log/TdmNewLog.h"

namespace LogDBInstalacaoTest_ {

using LogDBInstalacao = LogDBTeste;

TEST_F(LogDBInstalacao, EveryConnectOfTheMainConnectionStartsTheSession)
{
    Instala_Log_Sessao();
    TDM& dm = inst.CriaDM();
    auto r = recebidos();
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r.front().first, QStringLiteral("SESSION_WEB"));
    EXPECT_EQ(r[10].first, QStringLiteral("CH2"));
    EXPECT_EQ(r[11], TRecebido("SESSION_USER", "")); // the session is handed over later
    EXPECT_EQ(r[12], TRecebido("_DB", "-1"));        // then the client record

    limpaRecebidos();
    TDM::TSessao s;
    s.Usuario = QStringLiteral("Maria");
    dm.setSessao(s);
    dm.Conexao.Close();
    dm.Conexao.Open();
    r = recebidos();
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(r.back(), TRecebido("SESSION_USER", "Maria"));
}

TEST_F(LogDBInstalacao, DataModulesGetTheirOwnLogOnTheirConnection)
{
    inst.CriaDM();
    {
        TdmBase semFabrica;
        EXPECT_EQ(semFabrica._Log, nullptr);
    }
    Instala_Log_Sessao();
    TdmBase m;
    ASSERT_NE(m._Log, nullptr);
    EXPECT_EQ(m._Log->ConexaoProjeto(), &DM->Conexao);
    EXPECT_EQ(m._Log->qrPK.Connection(), &DM->Conexao);
    TFDConnection outra;
    m.setConexao(&outra);
    EXPECT_EQ(m._Log->ConexaoProjeto(), &outra);
    TdmBase n;
    EXPECT_NE(n._Log, m._Log);
}

TEST_F(LogDBInstalacao, MaintenanceScriptsRunInAnAuditSessionWithTheLogOff)
{
    Instala_Log_Sessao();
    TFDScripts s;
    s._paramsConfig.Server_Port_Database = inst.CaminhoBase(inst.Ano());
    s._paramsConfig.User_Name = TestDatabase::TestUser();
    s.setParamsConfig();
    ASSERT_TRUE(s.execScripts(QStringLiteral("CREATE TABLE T_SCRIPT (ID INTEGER);"), 1, true, false,
                              QStringLiteral("Suporte")))
        << s.getErrorScriptExec().toStdString();
    const auto r = recebidos();
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r.front().first, QStringLiteral("SESSION_WEB"));
    EXPECT_EQ(r[11], TRecebido("SESSION_USER", "Suporte"));
    EXPECT_EQ(r[12], TRecebido("SESSION_LOG", "N"));
}

} // namespace LogDBInstalacaoTest_
