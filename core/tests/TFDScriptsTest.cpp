#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/TFDScripts.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class TFDScriptsTest : public ::testing::Test {
protected:
    TFDScriptsTest() : inst(QStringLiteral("2026"), false) {}
    void TearDown() override { TFDScripts::DefineAuditoria({}); }

    // A maintenance object on the installation's year database.
    void configura(TFDScripts& s)
    {
        s._paramsConfig.Server_Port_Database = inst.CaminhoBase(inst.Ano());
        s._paramsConfig.User_Name = TestDatabase::TestUser();
        s._paramsConfig.Password = QStringLiteral("x");
        s.setParamsConfig();
    }
    QList<QStringList> linhas(const QString& sql)
    {
        TFDConnection c;
        c.Params().SetDatabase(inst.CaminhoBase(inst.Ano()));
        c.Params().SetUserName(TestDatabase::TestUser());
        TFDQuery q(&c);
        q.setSQL(sql);
        q.Open();
        QList<QStringList> out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.Fields().Count(); ++i)
                l << q.Fields()[i].AsString();
            out << l;
        }
        return out;
    }
    void gravaGavro(const QByteArray& texto)
    {
        QFile f(inst.PastaPrograma() + QStringLiteral("GAVRO.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    }

    TestInstalacao inst;
};

TEST_F(TFDScriptsTest, SplitsServerPortAndDatabaseOnlyInTheirOwnForms)
{
    struct Caso {
        const char* texto;
        bool dividido;
        const char* servidor;
        const char* porta;
        const char* base;
    };
    const std::vector<Caso> casos = {
        {"srv01/3051:C:\\KWIM\\ARQ2026\\KWIM2026.FDB", true, "srv01", "3051", "C:\\KWIM\\ARQ2026\\KWIM2026.FDB"},
        {" srv01 / 3051 : C:\\KWIM\\KWIM.FDB ", true, "srv01", "3051", "C:\\KWIM\\KWIM.FDB"},
        {"C:\\KWIM\\ARQ2026\\KWIM2026.FDB", false, "localhost", "3050", "C:\\KWIM\\ARQ2026\\KWIM2026.FDB"},
        {"srv01/3050:/dados/kwim/KWIM2026.FDB", true, "srv01", "3050", "/dados/kwim/KWIM2026.FDB"},
        {"/dados/kwim/KWIM2026.FDB", false, "localhost", "3050", "/dados/kwim/KWIM2026.FDB"},
        {"srv01:/dados/KWIM2026.FDB", true, "srv01", "3050", "/dados/KWIM2026.FDB"},
        {"", false, "localhost", "3050", ""},
    };
    TFDScripts s;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        s._paramsConfig.Server_Port_Database = QString::fromUtf8(c.texto);
        s.setParamsConfig();
        EXPECT_EQ(s.Dividido(), c.dividido);
        EXPECT_EQ(s.Servidor(), QString::fromUtf8(c.servidor));
        EXPECT_EQ(s.Porta(), QString::fromUtf8(c.porta));
        EXPECT_EQ(s.BaseDados(), QString::fromUtf8(c.base));
        // The connection itself always gets the whole text.
        EXPECT_EQ(s.Conexao().Params().Database(), QString::fromUtf8(c.texto).trimmed());
    }
}

TEST_F(TFDScriptsTest, ClientLibraryNamedLikeTheProgramsOwnIsTakenFromTheProgramFolder)
{
    const QString nome = TDM::BibliotecaCliente();
    QDir().mkpath(inst.Raiz() + QStringLiteral("outra"));
    const QString mesmoNome = inst.Raiz() + QStringLiteral("outra/") + nome;
    const QString outroNome = inst.Raiz() + QStringLiteral("outra/libcliente.so");
    for (const QString& f : {mesmoNome, outroNome}) {
        QFile arq(f);
        ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
    }
    struct Caso {
        QString dado;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {QString(), Pasta_Programa() + nome},
        {mesmoNome, Pasta_Programa() + nome},
        {outroNome, outroNome},
        {inst.Raiz() + QStringLiteral("outra/nao_existe.so"), Pasta_Programa() + nome},
        {QStringLiteral("libcliente.so"), Pasta_Programa() + nome}, // not in the program folder
    };
    TFDScripts s;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dado.toStdString());
        s._paramsConfig.ClientLib = c.dado;
        s.setParamsConfig();
        EXPECT_EQ(s._paramsConfig.ClientLib, c.esperado);
    }
}

TEST_F(TFDScriptsTest, ServerVersionTextsAreClassifiedByTheFirstProductTheyName)
{
    struct Caso {
        const char* texto;
        const char* descricao;
        const char* sigla;
        const char* cliente;
    };
    const std::vector<Caso> casos = {
        {"WI-V1.0.3.972 Firebird 1.0", "FireBird 1.0", "FB10", ""},
        {"WI-V1.5.6.5026 firebird 1.5", "FireBird 1.5", "FB15", ""},
        {"WI-V2.0.7.13318 Firebird 2.0", "FireBird 2.0", "FB20", ""},
        {"WI-V2.1.7.18553 Firebird 2.1", "FireBird 2.1", "FB21", ""},
        {"WI-V2.5.9.27139 Firebird 2.5", "FireBird 2.5", "FB25", "2.5.9.27139"},
        {"LI-V3.0.11 Firebird 3.0", "FireBird 3.0", "FB30", ""},
        {"WI-V4.0.2.2816 FIREBIRD 4.0", "FireBird 4.0", "FB40", ""},
        {"WI-V5.0.0.1306 Firebird 5.0", "FireBird 5.0", "FB50", "5.0.0.1306"},
        {"Firebird 5.0", "FireBird 5.0", "FB50", "5.0.0.0"},
        {"Outro servidor 9", "12.0", "12.0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TGetParams p;
        p.GetODS = QStringLiteral("12.0");
        TFDScripts::ClassificaServidor(QString::fromUtf8(c.texto), p);
        EXPECT_EQ(p.GetFD, QString::fromUtf8(c.texto));
        EXPECT_EQ(p.GetDescFD, QString::fromUtf8(c.descricao));
        EXPECT_EQ(p.GetSiglaFD, QString::fromUtf8(c.sigla));
        EXPECT_EQ(p.GetVrsFBClientRequired, QString::fromUtf8(c.cliente));
    }
}

TEST_F(TFDScriptsTest, ServerVersionComesFromTheServerOnlyWithAUserName)
{
    TFDScripts s;
    s._paramsConfig.Server_Port_Database = inst.Raiz() + QStringLiteral("nao_existe.fdb");
    s.setParamsConfig();
    EXPECT_EQ(s.getVrsFD(), QString()); // no server asked: the path would fail

    configura(s);
    const QString texto = s.getVrsFD();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("LI-V3.0."))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral(" Firebird 3.0"))) << texto.toStdString();
    EXPECT_EQ(s._getParams.GetSiglaFD, QStringLiteral("FB30"));
    EXPECT_FALSE(s.Conexao().Connected());

    EXPECT_EQ(s.getVrsDB(), QStringLiteral("FireBird 3.0"));
    EXPECT_EQ(s._getParams.GetODS, QStringLiteral("12.0"));
    EXPECT_EQ(s._getParams.GetSiglaODS, QStringLiteral("FB30"));
    EXPECT_EQ(s._getParams.GetDescPageSize, QStringLiteral("Pag. ") + s._getParams.GetPageSize);
}

TEST_F(TFDScriptsTest, TestCnxPassesTheErrorOnOnlyWhenAsked)
{
    TFDScripts s;
    s._paramsConfig.Server_Port_Database = inst.Raiz() + QStringLiteral("nao_existe.fdb");
    s._paramsConfig.User_Name = TestDatabase::TestUser();
    s.setParamsConfig();
    EXPECT_FALSE(s.testCnx(false));
    EXPECT_THROW(s.testCnx(true), Exception);
    configura(s);
    EXPECT_TRUE(s.testCnx(true));
    EXPECT_TRUE(s.Conexao().Connected());
    s.closeCnx();
    EXPECT_FALSE(s.Conexao().Connected());
}

TEST_F(TFDScriptsTest, ScriptTextReachesTheServerAsWritten)
{
    TFDScripts s;
    configura(s);
    EXPECT_FALSE(s.execScripts(QStringLiteral("  \r\n "), 1, false, true, QString()));
    ASSERT_TRUE(s.execScripts(QString::fromUtf8("CREATE TABLE T_SCRIPT (ID INTEGER, TEXTO VARCHAR(40));\n"
                                                "COMMIT;\n"
                                                "INSERT INTO T_SCRIPT VALUES (1, 'Atenção! R&D && cia!!');\n"
                                                "COMMIT WORK;\n"),
                              12, false, true, QString()))
        << s.getErrorScriptExec().toStdString();
    EXPECT_EQ(s.getNroScriptExec(), 12);
    EXPECT_EQ(s.getErrorScriptExec(), QString());
    EXPECT_EQ(linhas(QStringLiteral("SELECT ID, TEXTO FROM T_SCRIPT")),
              (QList<QStringList>{{QStringLiteral("1"), QString::fromUtf8("Atenção! R&D && cia!!")}}));
    EXPECT_FALSE(s.Conexao().Connected());
}

TEST_F(TFDScriptsTest, AFailingScriptIsReportedAsAFailure)
{
    struct Caso {
        const char* nome;
        bool transacao;
        QList<QStringList> restantes; // rows of T_FALHA after the run
    };
    const std::vector<Caso> casos = {
        // Statements before the failure stay committed; the failure is no success.
        {"without transaction", false, {{QStringLiteral("1")}}},
        {"in one transaction", true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        inst.CriaBase(inst.Ano());
        inst.Executa(inst.Ano(), {QStringLiteral("CREATE TABLE T_FALHA (ID INTEGER)")});
        TFDScripts s;
        configura(s);
        EXPECT_FALSE(s.execScripts(QStringLiteral("INSERT INTO T_FALHA VALUES (1);\n"
                                                  "INSERT INTO T_NAO_EXISTE VALUES (2);\n"
                                                  "INSERT INTO T_FALHA VALUES (3);\n"),
                                   7, c.transacao, true, QString()));
        const QString erro = s.getErrorScriptExec();
        EXPECT_TRUE(erro.contains(QStringLiteral("T_NAO_EXISTE"))) << erro.toStdString();
        EXPECT_TRUE(erro.endsWith(QStringLiteral("\rErro script 7"))) << erro.toStdString();
        EXPECT_EQ(linhas(QStringLiteral("SELECT ID FROM T_FALHA")), c.restantes);
        EXPECT_FALSE(s.Conexao().Connected());
    }
}

TEST_F(TFDScriptsTest, ATransactionScriptCommitsAtItsEnd)
{
    inst.Executa(inst.Ano(), {QStringLiteral("CREATE TABLE T_OK (ID INTEGER)")});
    TFDScripts s;
    configura(s);
    ASSERT_TRUE(s.execScripts(QStringLiteral("INSERT INTO T_OK VALUES (1);\nCOMMIT;\nINSERT INTO T_OK VALUES (2);"), 3,
                              true, true, QString()))
        << s.getErrorScriptExec().toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT ID FROM T_OK ORDER BY ID")),
              (QList<QStringList>{{QStringLiteral("1")}, {QStringLiteral("2")}}));
}

TEST_F(TFDScriptsTest, ScriptsRunInTheAuditSessionTheCallerAsksFor)
{
    QStringList chamadas;
    TFDScripts::DefineAuditoria({[&](TFDConnection& c, const QString& u) {
                                     EXPECT_TRUE(c.Connected());
                                     chamadas << QStringLiteral("sessao:") + u;
                                 },
                                 [&](TFDConnection&) { chamadas << QStringLiteral("desliga"); }});
    inst.Executa(inst.Ano(), {QStringLiteral("CREATE TABLE T_AUD (ID INTEGER)")});
    TFDScripts s;
    configura(s);
    ASSERT_TRUE(s.execScripts(QStringLiteral("INSERT INTO T_AUD VALUES (1);"), 1, false, true, QString()));
    EXPECT_EQ(chamadas, QStringList());
    ASSERT_TRUE(s.execScripts(QStringLiteral("INSERT INTO T_AUD VALUES (2);"), 2, false, false, QStringLiteral("Maria")));
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("sessao:Maria"), QStringLiteral("desliga")}));

    // The session's own failures never stop the script.
    TFDScripts::DefineAuditoria({[](TFDConnection&, const QString&) { throw Exception(QStringLiteral("sem SET_CONTEXTO")); },
                                 [](TFDConnection&) { throw Exception(QStringLiteral("sem SET_CONTEXTO")); }});
    EXPECT_TRUE(s.execScripts(QStringLiteral("INSERT INTO T_AUD VALUES (3);"), 3, true, false, QStringLiteral("Maria")));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM T_AUD")), (QList<QStringList>{{QStringLiteral("3")}}));
}

TEST_F(TFDScriptsTest, AddingTheDatabaseUserNeedsTheAdministratorsPasswordFromTheSettings)
{
    TFDScripts s;
    configura(s);
    EXPECT_EQ(s._paramsConfig.Default_User_Name, QStringLiteral("SYSDBA"));
    EXPECT_EQ(s._paramsConfig.Default_Password, QString());
    try {
        s.verifFD_addUsrDB();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("A conta do administrador do servidor não está configurada "
                                                 "(GAVRO.INI, seção ADMINISTRADOR, chaves Usuario e Senha)."));
    }

    gravaGavro("[ADMINISTRADOR]\r\nUsuario=ADMIN_KWIM\r\nSenha=segredo\r\n");
    TFDScripts t;
    EXPECT_EQ(t._paramsConfig.Default_User_Name, QStringLiteral("ADMIN_KWIM"));
    EXPECT_EQ(t._paramsConfig.Default_Password, QStringLiteral("segredo"));
}

} // namespace
