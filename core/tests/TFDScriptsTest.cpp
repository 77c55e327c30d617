#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/TFDScripts.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace TFDScriptsTest_ {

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

TEST_F(TFDScriptsTest, BackupAndRestoreCarryTheDatabaseThroughTheServiceManager)
{
    inst.Executa(inst.Ano(), {QStringLiteral("CREATE TABLE T_COPIA (ID INTEGER, TEXTO VARCHAR(20))"),
                              QString::fromUtf8("INSERT INTO T_COPIA VALUES (1, 'Conceição')")});
    TFDScripts s;
    configura(s);
    EXPECT_FALSE(s.execBackup(QStringLiteral("  ")));
    const QString copia = inst.Raiz() + QStringLiteral("cópia.fbk");
    QStringList progresso;
    ASSERT_TRUE(s.execBackup(copia, false, &progresso));
    EXPECT_TRUE(QFileInfo(copia).size() > 0);
    EXPECT_TRUE(progresso.contains(QStringLiteral("gbak:creating file ") + copia)) << progresso.join('\n').toStdString();
    EXPECT_EQ(s.getErrorBackupExec(), QString());

    // Into a new file with another page size; then over the original.
    const QString nova = inst.Raiz() + QStringLiteral("restaurada.fdb");
    TFDScripts r;
    r._paramsConfig.Server_Port_Database = nova;
    r._paramsConfig.User_Name = TestDatabase::TestUser();
    r._paramsConfig.PageSize = QStringLiteral("16384");
    r.setParamsConfig();
    progresso.clear();
    ASSERT_TRUE(r.execRestore(copia, false, &progresso));
    EXPECT_FALSE(progresso.isEmpty());
    r.getVrsDB();
    EXPECT_EQ(r._getParams.GetPageSize, QStringLiteral("16384"));
    r.closeCnx();

    inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM T_COPIA")});
    ASSERT_TRUE(s.execRestore(copia));
    EXPECT_EQ(linhas(QStringLiteral("SELECT ID, TEXTO FROM T_COPIA")),
              (QList<QStringList>{{QStringLiteral("1"), QString::fromUtf8("Conceição")}}));
}

TEST_F(TFDScriptsTest, AFailedServiceRunIsAnErrorAndLeavesTheDatabaseAsItWas)
{
    inst.Executa(inst.Ano(), {QStringLiteral("CREATE TABLE T_FICA (ID INTEGER)"),
                              QStringLiteral("INSERT INTO T_FICA VALUES (7)")});
    TFDScripts s;
    configura(s);
    // A backup file that is not there replaces nothing.
    EXPECT_THROW(s.execRestore(inst.Raiz() + QStringLiteral("nao_existe.fbk")), Exception);
    EXPECT_TRUE(s.getErrorRestoreExec().contains(QStringLiteral("nao_existe.fbk"))) << s.getErrorRestoreExec().toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT ID FROM T_FICA")), (QList<QStringList>{{QStringLiteral("7")}}));

    TFDScripts semBase;
    semBase._paramsConfig.Server_Port_Database = inst.Raiz() + QStringLiteral("nao_existe.fdb");
    semBase._paramsConfig.User_Name = TestDatabase::TestUser();
    semBase.setParamsConfig();
    EXPECT_THROW(semBase.execBackup(inst.Raiz() + QStringLiteral("b.fbk")), Exception);
    EXPECT_TRUE(semBase.getErrorBackupExec().contains(QStringLiteral("nao_existe.fdb")));
    EXPECT_FALSE(QFileInfo::exists(inst.Raiz() + QStringLiteral("b.fbk")));
    EXPECT_THROW(semBase.execSweep(), Exception);
    EXPECT_FALSE(semBase.getErrorValidateExec().isEmpty());
}

TEST_F(TFDScriptsTest, SweepAndValidationReportTheirProgress)
{
    TFDScripts s;
    configura(s);
    QStringList progresso;
    EXPECT_TRUE(s.execSweep(false, &progresso));
    progresso.clear();
    EXPECT_TRUE(s.execAnalyze(false, &progresso));
    EXPECT_TRUE(progresso.first().endsWith(QStringLiteral("Validation started"))) << progresso.join('\n').toStdString();
    EXPECT_TRUE(progresso.last().endsWith(QStringLiteral("Validation finished")));
    EXPECT_EQ(s.getErrorValidateExec(), QString());
}

TEST_F(TFDScriptsTest, ProgressLinesHideTheUserNamesUnlessAsked)
{
    const QStringList nomes{QStringLiteral("SYSDBA"), QStringLiteral(" kwim_anexos "), QString()};
    EXPECT_EQ(TFDScripts::OcultaNomes(QStringLiteral("gbak: restoring privilege for user sysdba and KWIM_ANEXOS"), nomes),
              QStringLiteral("gbak: restoring privilege for user ***** and *****"));
    EXPECT_EQ(TFDScripts::OcultaNomes(QStringLiteral("gbak: writing tables"), nomes), QStringLiteral("gbak: writing tables"));

    // A restore names the owner of the objects it restores.
    inst.Executa(inst.Ano(), {QStringLiteral("CREATE TABLE T_DONO (ID INTEGER)"),
                              QStringLiteral("GRANT SELECT ON T_DONO TO USUARIO_LEITOR")});
    TFDScripts s;
    configura(s);
    const QString copia = inst.Raiz() + QStringLiteral("dono.fbk");
    ASSERT_TRUE(s.execBackup(copia));
    for (bool mostra : {false, true}) {
        SCOPED_TRACE(mostra);
        QStringList progresso;
        ASSERT_TRUE(s.execRestore(copia, mostra, &progresso));
        const QString texto = progresso.join('\n');
        EXPECT_EQ(texto.contains(TestDatabase::TestUser(), Qt::CaseInsensitive), mostra) << texto.toStdString();
        EXPECT_EQ(texto.contains(QStringLiteral("*****")), !mostra);
    }
}

TEST_F(TFDScriptsTest, ServerFolderComesFromTheServiceManager)
{
    TFDScripts s;
    configura(s);
    const QString pasta = s.getCaminhoFD();
    // The engine's root is known once the client library is in use.
    EXPECT_EQ(QDir(pasta).canonicalPath(), QDir(qEnvironmentVariable("FIREBIRD")).canonicalPath());
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("/firebird.conf"))) << pasta.toStdString();
}

TEST_F(TFDScriptsTest, ConnectedProcessesLeaveOutThisMachinesSuitePrograms)
{
    using A = TFDScripts::TAnexo;
    const QStringList suite{QStringLiteral("KWIM"), QStringLiteral("gavro")};
    struct Caso {
        const char* nome;
        std::vector<A> anexos;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"only the current connection", {{"10.0.0.5/4021", "C:\\KWIM\\GAVRO.EXE", true}}, ""},
        {"suite programs of the same machine left out, others listed",
         {{"10.0.0.5", "C:\\KWIM\\gavro.exe", true},
          {"10.0.0.5/4100", "C:\\KWIM\\kwim.exe", false},
          {"10.0.0.5", "C:\\KWIM\\CONTAB.EXE", false},
          {"10.0.0.9/5000", "C:\\KWIM\\KWIM.EXE", false},
          {"10.0.0.9", "C:\\KWIM\\KWIM.EXE", false}},
         "10.0.0.5 C:\\KWIM\\CONTAB.EXE\r10.0.0.9 C:\\KWIM\\KWIM.EXE\r"},
        {"ordered by process, then address",
         {{"", "/opt/gavro", true}, {"10.0.0.2", "B.EXE", false}, {"10.0.0.1", "B.EXE", false},
          {"10.0.0.3", "A.EXE", false}},
         "10.0.0.3 A.EXE\r10.0.0.1 B.EXE\r10.0.0.2 B.EXE\r"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TFDScripts::ListaProcessos(c.anexos, suite), QString::fromUtf8(c.esperado));
    }

    std::vector<A> muitos{{QString(), QStringLiteral("gavro"), true}};
    for (int i = 0; i < 25; ++i)
        muitos.push_back({QStringLiteral("10.1.0.%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("P.EXE"), false});
    const QString lista = TFDScripts::ListaProcessos(muitos, suite);
    EXPECT_EQ(lista.count(QLatin1Char('\r')), 20);
    EXPECT_TRUE(lista.endsWith(QStringLiteral("10.1.0.19 P.EXE\r...")));
}

TEST_F(TFDScriptsTest, ConnectedProcessesAreReadFromTheMonitoringTables)
{
    auto conecta = [&](TFDConnection& c, const QString& programa) {
        c.Params().SetDatabase(inst.CaminhoBase(inst.Ano()));
        c.Params().SetUserName(TestDatabase::TestUser());
        c.Params().SetValue(QStringLiteral("ApplicationName"), programa);
        c.Open();
    };
    TFDConnection principal, outro, proprio;
    conecta(principal, QStringLiteral("C:\\KWIM\\KWIM.EXE"));
    conecta(outro, QStringLiteral("C:\\Contab\\CONTAB.EXE"));
    conecta(proprio, QCoreApplication::applicationFilePath());
    TFDScripts s;
    configura(s);
    EXPECT_EQ(s.getListaProcessosConectados(), QStringLiteral(" C:\\Contab\\CONTAB.EXE\r"));
}

// Run by the next test in a process of its own, whose engine takes the
// database below as its own security database.
TEST_F(TFDScriptsTest, DISABLED_DatabaseUserOnASecurityDatabase)
{
    const QString base = qEnvironmentVariable("GAVRO_BASE_SEGURANCA");
    ASSERT_FALSE(base.isEmpty());
    TFDScripts s;
    s._paramsConfig.Server_Port_Database = base;
    s._paramsConfig.User_Name = QStringLiteral("kwim_anexos");
    s._paramsConfig.Password = QStringLiteral("s3nh'a");
    s._paramsConfig.Default_Password = QStringLiteral("qualquer");
    s.setParamsConfig();
    TFDConnection c;
    c.Params().SetDatabase(base);
    c.Params().SetUserName(QStringLiteral("SYSDBA"));
    c.ExecSQL(QStringLiteral("CREATE USER PASSAGEIRO PASSWORD 'x'"));
    c.ExecSQL(QStringLiteral("DROP USER PASSAGEIRO"));
    EXPECT_FALSE(s.verifFD_addUsrDB()); // the server lists no users

    c.ExecSQL(QStringLiteral("CREATE USER SYSDBA PASSWORD 'x'"));
    EXPECT_TRUE(s.verifFD_addUsrDB());
    EXPECT_TRUE(s.verifFD_addUsrDB()); // there already: not added twice
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT LIST(TRIM(SEC$USER_NAME), ',') FROM "
                                             "(SELECT SEC$USER_NAME FROM SEC$USERS ORDER BY 1)"))
                  .toString(),
              QStringLiteral("KWIM_ANEXOS,SYSDBA"));
}

TEST_F(TFDScriptsTest, AMissingDatabaseUserIsAddedOnTheServer)
{
    // An engine root whose databases.conf makes one database its own security database.
    const QString raiz = inst.Raiz() + QStringLiteral("motor");
    FirebirdEnv::PrepareRoot(raiz, FirebirdEnv::SystemHome());
    const QString base = inst.Raiz() + QStringLiteral("seguranca.fdb");
    TestDatabase::CopyTemplate(TestDatabase::TemplatePath(), base);
    QFile conf(raiz + QStringLiteral("/databases.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write((base + QStringLiteral(" = ") + base + QStringLiteral("\n{\n  SecurityDatabase = ") + base
                + QStringLiteral("\n}\n"))
                   .toUtf8());
    conf.close();

    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), raiz);
    env.insert(QStringLiteral("GAVRO_BASE_SEGURANCA"), base);
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=TFDScriptsTest.DISABLED_DatabaseUserOnASecurityDatabase")});
    ASSERT_TRUE(filho.waitForFinished(120000));
    const QByteArray saida = filho.readAll();
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains("[  PASSED  ] 1 test")) << saida.toStdString();
}

} // namespace TFDScriptsTest_
