#include "LogDBTestSupport.h"

#include "controls/TEvCriptografa.h"
#include "core/FuncoesTexto.h"
#include "log/TLogDB.h"
#include "platform/base/Exception.h"

namespace LogDBSessaoTest_ {

using LogDBSessao = LogDBTeste;

QStringList chaves(const std::vector<TRecebido>& r)
{
    QStringList out;
    for (const auto& [k, v] : r)
        out << k;
    return out;
}

TEST_F(LogDBSessao, IniciaLogSendsTheSessionFactsInTheirOrder)
{
    inst.DefineChave(QStringLiteral("Tipo"), QStringLiteral("SERVIDOR"));
    NewLogDB(&conexao())->iniciaLog();
    const auto r = recebidos();
    EXPECT_EQ(chaves(r), (QStringList{"SESSION_WEB", "SESSION_PROCESSO_CAM", "SESSION_PROCESSO_NOME",
                                      "SESSION_PROCESSO_VRS", "SESSION_COMPUTADOR", "SESSION_TIPOCNX",
                                      "SESSION_USER_SO", "SESSION_CONECTADO_FB", "SESSION_ADD_HEADER_LOG", "CH1",
                                      "CH2"}));
    ASSERT_EQ(r.size(), 11u);
    const std::vector<TRecebido> fatos = {
        {"SESSION_WEB", "N"},
        {"SESSION_PROCESSO_CAM", "/opt/kwim/GAVRO"},
        {"SESSION_PROCESSO_NOME", "GAVRO"},
        {"SESSION_PROCESSO_VRS", Versao_Sistema()},
        {"SESSION_COMPUTADOR", "ESTACAO01 (192.168.0.10)"},
        {"SESSION_TIPOCNX", "SERVIDOR"},
        {"SESSION_USER_SO", "operador"},
    };
    for (size_t i = 0; i < fatos.size(); ++i)
        EXPECT_EQ(r[i], fatos[i]);
    EXPECT_TRUE(r[7].second.startsWith(QStringLiteral("LI-V3.0."))) << r[7].second.toStdString();
    EXPECT_EQ(r[8].second, QString::fromUtf8("Versão SO: Debian GNU/Linux 12 (bookworm)"));
    // The values are the session's own context.
    EXPECT_EQ(conexao()
                  .ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_COMPUTADOR') "
                                                "FROM RDB$DATABASE"))
                  .toString(),
              QStringLiteral("ESTACAO01 (192.168.0.10)"));
}

TEST_F(LogDBSessao, TheTokenWeavesTheConnectionIdThroughTheClientRow)
{
    struct Caso {
        const char* nome;
        const char* clnt1;
    };
    const std::vector<Caso> casos = {
        {"short client name", "PREFEITURA DE TESTE"},
        {"long client name", "PREFEITURA MUNICIPAL DA ESTANCIA TURISTICA DE SAO JOSE DOS CAMPOS DO ALTO TIETE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpaRecebidos();
        executa(QStringLiteral("UPDATE CADCLI SET CLNT1 = :CLNT1"), {Variant(QString::fromLatin1(c.clnt1))});
        NewLogDB(&conexao())->iniciaLog();
        const QString id = conexao().ExecSQLScalar(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toString();
        const QString ch1 = recebido(QStringLiteral("CH1"));
        const QString ch2 = recebido(QStringLiteral("CH2"));
        const QString claro = TEvCriptografa(chaveTeste()).CriptoHexToText(ch1);
        const QString inicio = id + QStringLiteral("1") + id + QStringLiteral("12.345.678/0001-90") + id
            + QString::fromLatin1(c.clnt1).remove(QLatin1Char(' ')) + id + QStringLiteral("SAOJOSE") + id
            + QStringLiteral("SP") + id + QStringLiteral("2026") + id;
        EXPECT_LE(ch1.size(), 200);
        EXPECT_LE(ch2.size(), 255);
        if (ch1.size() < 200) {
            // The whole plain text: the server's date and time, the id at both ends.
            EXPECT_TRUE(claro.startsWith(inicio)) << claro.toStdString();
            EXPECT_TRUE(claro.endsWith(id));
            const QString momento = claro.mid(inicio.size(), claro.size() - inicio.size() - id.size());
            EXPECT_TRUE(QDateTime::fromString(momento, QStringLiteral("dd/MM/yyyyHH:mm:ss")).isValid())
                << momento.toStdString();
            EXPECT_FALSE(claro.contains(QLatin1Char(' ')));
        } else {
            // The cut keeps the end of the plain text (the cipher reverses it).
            EXPECT_EQ(claro.size(), 100);
            EXPECT_TRUE(claro.contains(QStringLiteral("SP") + id + QStringLiteral("2026") + id)) << claro.toStdString();
            EXPECT_TRUE(claro.endsWith(id));
        }
        EXPECT_EQ(ch2, (ch1.left(25) + ch1 + id + ch1).left(255));
    }
}

TEST_F(LogDBSessao, TheFactsFollowTheMachineAndTheProgram)
{
    struct Caso {
        const char* nome;
        std::function<void(FakeSystemInfo&)> ajuste;
        std::vector<TRecebido> esperados; // keys and values among those received
        std::vector<QString> ausentes;
    };
    const std::vector<Caso> casos = {
        {"network path", [](FakeSystemInfo& f) { f.Programa = QStringLiteral("\\\\servidor\\kwim\\GAVRO.exe"); },
         {{"SESSION_WEB", "S"}, {"SESSION_PROCESSO_NOME", "GAVRO.exe"}}, {}},
        {"library", [](FakeSystemInfo& f) { f.Programa = QStringLiteral("C:\\KWIM\\gavro.dll"); },
         {{"SESSION_WEB", "S"}, {"SESSION_PROCESSO_CAM", "C:\\KWIM\\gavro.dll"}}, {}},
        {"local drive", [](FakeSystemInfo& f) { f.Programa = QStringLiteral("C:\\KWIM\\GAVRO.exe"); },
         {{"SESSION_WEB", "N"}}, {}},
        {"long user name kept whole", [](FakeSystemInfo& f) { f.Usuario = QStringLiteral("administrador.contabil1"); },
         {{"SESSION_USER_SO", "administrador.contabil1"}}, {}},
        {"unreadable user", [](FakeSystemInfo& f) { f.Usuario.clear(); }, {{"SESSION_USER_SO", "Unknown"}}, {}},
        {"no address", [](FakeSystemInfo& f) { f.Endereco.clear(); }, {{"SESSION_COMPUTADOR", "ESTACAO01"}}, {}},
        {"no name", [](FakeSystemInfo& f) { f.Computador.clear(); }, {{"SESSION_COMPUTADOR", "192.168.0.10"}}, {}},
        {"neither", [](FakeSystemInfo& f) { f.Computador.clear(), f.Endereco.clear(); }, {{"SESSION_COMPUTADOR", ""}},
         {}},
        {"long system text", [](FakeSystemInfo& f) { f.SO = QString(300, QLatin1Char('x')); },
         {{"SESSION_ADD_HEADER_LOG", (QString::fromUtf8("Versão SO: ") + QString(300, QLatin1Char('x'))).left(255)}},
         {}},
        {"no system text", [](FakeSystemInfo& f) { f.SO.clear(); }, {}, {QStringLiteral("SESSION_ADD_HEADER_LOG")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpaRecebidos();
        fake = FakeSystemInfo();
        c.ajuste(fake);
        NewLogDB(&conexao())->iniciaLog();
        const auto r = recebidos();
        for (const TRecebido& e : c.esperados)
            EXPECT_NE(std::find(r.begin(), r.end(), e), r.end()) << e.first.toStdString() << "=" << e.second.toStdString();
        for (const QString& k : c.ausentes)
            EXPECT_FALSE(chaves(r).contains(k)) << k.toStdString();
        EXPECT_EQ(r.back().first, QStringLiteral("CH2"));
    }
}

TEST_F(LogDBSessao, SettingsDecideTheConnectionTypeAndTheToken)
{
    NewLogDB(&conexao())->iniciaLog();
    EXPECT_EQ(recebido(QStringLiteral("SESSION_TIPOCNX")), QStringLiteral("TERMINAL"));

    // Without the key in the settings no token is sent.
    QFile g(inst.PastaPrograma() + QStringLiteral("GAVRO.INI"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
    g.write("[BANCO]\r\nUsuario=SYSDBA\r\n");
    g.close();
    limpaRecebidos();
    NewLogDB(&conexao())->iniciaLog();
    EXPECT_EQ(recebido(QStringLiteral("CH1")), QString());
    EXPECT_EQ(recebido(QStringLiteral("CH2")), QString());
    EXPECT_EQ(recebidos().size(), 11u);
}

TEST(LogDBSemBase, AMissingConnectionIsRefused)
{
    for (auto cria : {std::function<void()>([] { NewLogDB(nullptr); }), std::function<void()>([] { TLogDB l(nullptr); })}) {
        try {
            cria();
            FAIL() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Obrigado informar a conexão!!!"));
        }
    }
}

TEST_F(LogDBSessao, CreationConnectsOnlyAClosedConnectionWithADatabase)
{
    conexao();
    NewLogDB(&conexao());
    EXPECT_TRUE(recebidos().empty()); // already connected: nothing at all

    TFDConnection semBase;
    NewLogDB(&semBase)->logLigado().logNomeUsuarioKWIM(QStringLiteral("Maria"));
    EXPECT_FALSE(semBase.Connected());
    EXPECT_TRUE(recebidos().empty());

    TFDConnection fechada;
    configura(fechada);
    NewLogDB(&fechada)->logNomeUsuarioKWIM(QStringLiteral("Maria"));
    EXPECT_TRUE(fechada.Connected());
    const auto r = recebidos();
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(r.front().first, QStringLiteral("SESSION_WEB"));
    EXPECT_EQ(r.back(), TRecebido("SESSION_USER", "Maria"));
}

TEST_F(LogDBSessao, SwitchesAndNamesAreTrimmedValues)
{
    TFDConnection fechada; // bound but closed: nothing runs, nothing connects
    NewLogDB(&fechada)->logLigado();
    EXPECT_FALSE(fechada.Connected());

    NewLogDB(&conexao())
        ->logLigado()
        .logNomeUsuarioKWIM(QStringLiteral("  Maria D'Ávila  "))
        .logCpfUsuarioKWIM(QStringLiteral(" 123.456.789-09 "))
        .logAddHeaderLog(QStringLiteral(" cabeçalho "))
        .logDesligado();
    EXPECT_EQ(recebidos(), (std::vector<TRecebido>{{"SESSION_LOG", "S"},
                                                   {"SESSION_USER", QString::fromUtf8("Maria D'Ávila")},
                                                   {"SESSION_CPF", "123.456.789-09"},
                                                   {"SESSION_ADD_HEADER_LOG", QString::fromUtf8("cabeçalho")},
                                                   {"SESSION_LOG", "N"}}));
}

TEST_F(LogDBSessao, SkippedTablesGoToTheProcedureAsItsConventionSays)
{
    struct Caso {
        const char* nome;
        std::function<void(ILogDB&)> chamada;
        std::vector<TRecebido> esperados;
    };
    const std::vector<Caso> casos = {
        {"add", [](ILogDB& l) { l.addTabelaIgnoraLog(QStringLiteral("  DESPES ")); }, {{"EXCEPT", "DESPES"}}},
        {"add empty clears", [](ILogDB& l) { l.addTabelaIgnoraLog(QString()); }, {{"EXCEPT", ""}}},
        {"remove", [](ILogDB& l) { l.removeTabelaIgnoraLog(QStringLiteral(" DESPES ")); }, {{"EXCEPT", "-DESPES"}}},
        {"remove empty clears", [](ILogDB& l) { l.removeTabelaIgnoraLog(QStringLiteral("  ")); }, {{"EXCEPT", ""}}},
        {"remove with dash does nothing", [](ILogDB& l) { l.removeTabelaIgnoraLog(QStringLiteral("-DESPES")); }, {}},
        {"quote travels as data", [](ILogDB& l) { l.addTabelaIgnoraLog(QStringLiteral("X'); DROP")); },
         {{"EXCEPT", "X'); DROP"}}},
        {"refusal swallowed", [](ILogDB& l) { l.addTabelaIgnoraLog(QStringLiteral("RECUSE")).logLigado(); },
         {{"SESSION_LOG", "S"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpaRecebidos();
        c.chamada(*NewLogDB(&conexao()));
        EXPECT_EQ(recebidos(), c.esperados);
    }
}

TEST_F(LogDBSessao, FreeTextsReachAddLogAsBoundValues)
{
    NewLogDB(&conexao())->logNomeUsuarioKWIM(QStringLiteral("Maria"));
    struct Caso {
        const char* nome;
        std::function<void(ILogDB&)> chamada;
        QStringList linha; // ACAO, TABELA, LOG, DB, USUARIO; empty: no row
    };
    const std::vector<Caso> casos = {
        {"message", [](ILogDB& l) { l.addTextoLog(QStringLiteral("  Saldo d'água  "), -1); },
         {"MSG", "<null>", QString::fromUtf8("Saldo d'água"), "-1", "Maria"}},
        {"kind", [](ILogDB& l) { l.addTextoLog(QStringLiteral("acesso"), TAcaoLogDB::ACESSO, 3); },
         {"ACESSO", "<null>", "acesso", "3", "Maria"}},
        {"kind and table", [](ILogDB& l) { l.addTextoLog(QStringLiteral("apagou"), TAcaoLogDB::EXCLUIU, QStringLiteral(" despes "), -1); },
         {"EXCLUIU", "DESPES", "apagou", "-1", "Maria"}},
        {"blank table", [](ILogDB& l) { l.addTextoLog(QStringLiteral("x"), TAcaoLogDB::TABDEF, QStringLiteral("  "), -1); },
         {"TABDEF", "<null>", "x", "-1", "Maria"}},
        {"blank text", [](ILogDB& l) { l.addTextoLog(QStringLiteral("   "), TAcaoLogDB::MSG, -1); }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa(QStringLiteral("DELETE FROM LOG_DB"));
        c.chamada(*NewLogDB(&conexao()));
        const auto rows = linhas(QStringLiteral("SELECT ACAO, TABELA, LOG, DB, USUARIO FROM LOG_DB"));
        if (c.linha.isEmpty())
            EXPECT_TRUE(rows.isEmpty());
        else
            EXPECT_EQ(rows, QList<QStringList>{c.linha});
    }
}

TEST(LogDBSemBase, KindsAreNamedAsTheDatabaseNamesThem)
{
    const QStringList nomes = {"INCLUIU", "ALTEROU", "EXCLUIU", "EXECUTOU", "ENTROU", "SAIU", "SQL",
                               "ERRO", "MSG", "BACKUP", "IMPLANTA", "REIMPL", "ACESSO", "TERMO",
                               "AUTORIZA", "LAYOUT", "INCORPDE", "DESINCDE", "DESINCLE", "TABDEF"};
    for (int i = 0; i < nomes.size(); ++i)
        EXPECT_EQ(NomeAcaoLogDB(TAcaoLogDB(i)), nomes[i]);
}

} // namespace LogDBSessaoTest_
