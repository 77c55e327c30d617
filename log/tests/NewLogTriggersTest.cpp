#include "NewLogTestSupport.h"

#include "core/FuncoesTexto.h"
#include "platform/db/TFDParams.h"

namespace NewLogTriggersTest_ {

class NewLogTriggers : public NewLogTeste {
protected:
    NewLogTriggers()
    {
        executa(QStringLiteral("CREATE TRIGGER TLOG_CADCLI FOR CADCLI ACTIVE AFTER UPDATE POSITION 0 AS BEGIN END"));
        TDM::TSessao s;
        s.Usuario = QStringLiteral("Maria Souza");
        DM->setSessao(s);
    }
    // The keys sent after the renewed session (its eleven facts and the user).
    std::vector<TRecebido> depoisDaSessao()
    {
        auto r = recebidos();
        EXPECT_GE(r.size(), 12u);
        if (r.size() < 12)
            return {};
        EXPECT_EQ(r[0].first, QStringLiteral("SESSION_WEB"));
        EXPECT_EQ(r[11], TRecebido("SESSION_USER", "Maria Souza"));
        return {r.begin() + 12, r.end()};
    }
};

TEST_F(NewLogTriggers, RecordChangesOnlySwitchTheDatabasesLog)
{
    TDeltaRegistro d;
    d.Campos = {novo("ID", TFieldType::ftInteger, 1)};
    for (bool ignora : {false, true}) {
        SCOPED_TRACE(ignora);
        limpaRecebidos();
        dmLog.setIgnoraLog(ignora);
        dmLog.Log(QStringLiteral("Maria Souza"), QStringLiteral("LOG_TESTE"), d, TUpdateKind::ukInsert);
        EXPECT_EQ(depoisDaSessao(), (std::vector<TRecebido>{{"SESSION_LOG", ignora ? "N" : "S"}}));
        EXPECT_TRUE(registros().isEmpty());
    }
}

TEST_F(NewLogTriggers, OtherEntriesGoToTheDatabaseAsFreeTexts)
{
    TFDParams params;
    params.Add(QStringLiteral("A")).SetValue(1);
    struct Caso {
        const char* nome;
        std::function<void(TdmNewLog&)> chamada;
        const char* acao;
        const char* log;
    };
    const std::vector<Caso> casos = {
        {"SQL", [](TdmNewLog& l) { l.Log_SQL(QStringLiteral("x"), QStringLiteral("  UPDATE X  "), TAcao::acTermo); },
         "TERMO", "UPDATE X"},
        {"statement", [&params](TdmNewLog& l) { l.Log_ExecSQL(QStringLiteral("x"), QStringLiteral("DELETE FROM X"), params); },
         "EXECUTOU", "DELETE FROM X"},
        {"login", [](TdmNewLog& l) { l.Log_Login(QStringLiteral("x")); }, "ENTROU", "Entrou no sistema."},
        {"login with facts",
         [](TdmNewLog& l) { l.Log_Login_Completo(QStringLiteral("x"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")); },
         "ENTROU", "Entrou no sistema."},
        {"failed login", [](TdmNewLog& l) { l.Log_Login_Erro(QStringLiteral("joao")); }, "ACESSO",
         "Tentativa de acesso com usuário 'joao' não cadastrado ou senha inválida."},
        {"logout", [](TdmNewLog& l) { l.Log_Logout(QStringLiteral("x")); }, "SAIU", "Saiu do sistema."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa(QStringLiteral("DELETE FROM LOG_DB"));
        limpaRecebidos();
        c.chamada(dmLog);
        EXPECT_EQ(depoisDaSessao(), (std::vector<TRecebido>{{"SESSION_LOG", "S"}}));
        EXPECT_EQ(registros(), (QList<QStringList>{{"Maria Souza", "<null>", c.acao, "<null>", QString::fromUtf8(c.log),
                                                    "<null>", "/opt/kwim/GAVRO", "GAVRO", Versao_Sistema(), "-1"}}));
    }

    executa(QStringLiteral("DELETE FROM LOG_DB"));
    limpaRecebidos();
    dmLog.setIgnoraLog(true);
    dmLog.Log_SQL(QStringLiteral("x"), QStringLiteral("UPDATE X"), TAcao::acSQL);
    EXPECT_EQ(depoisDaSessao(), (std::vector<TRecebido>{{"SESSION_LOG", "N"}}));
    EXPECT_TRUE(registros().isEmpty());
}

TEST_F(NewLogTriggers, TheAnswerIsKeptPerDatabase)
{
    EXPECT_TRUE(dmLog.logPorTriggers());
    executa(QStringLiteral("DROP TRIGGER TLOG_CADCLI"));
    EXPECT_TRUE(dmLog.logPorTriggers()); // same database: the kept answer

    inst.CriaBase(QStringLiteral("2025"));
    TFDConnection outra;
    outra.Params().SetDatabase(inst.CaminhoBase(QStringLiteral("2025")));
    outra.Params().SetUserName(TestDatabase::TestUser());
    outra.Open();
    dmLog.setConexaoProjeto(&outra);
    EXPECT_FALSE(dmLog.logPorTriggers());
    dmLog.Log_Msg(QStringLiteral("Maria Souza"), QStringLiteral("na outra base"));
    EXPECT_EQ(outra.ExecSQLScalar(QStringLiteral("SELECT LOG FROM LOG_DB")).toString(), QStringLiteral("na outra base"));

    TFDConnection fechada;
    dmLog.setConexaoProjeto(&fechada);
    EXPECT_FALSE(dmLog.logPorTriggers());
}

} // namespace NewLogTriggersTest_
