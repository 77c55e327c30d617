/*
 * Drives TFluxoKWIM through its public calls against a local test service and a test database, and
 * checks what comes back and what went over the wire. A test first stores INTEGRACAO rows and
 * prepares the service's answers, then builds the facade, because construction already reads the
 * settings and tries the login. After that it compares the facade's state and messages, the
 * requests the service recorded, the rows written back and the dialogs shown. Tokens and addresses
 * pass through the TPelunaroConfig singleton, which is shared by the whole process, so the fixture
 * empties it before each test.
 */
#include "core/FuncoesBD.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "documents/fluxo/CriaFluxoKWIM.h"
#include "documents/fluxo/TFluxoKWIM.h"
#include "documents/fluxo/TPelunaroConfig.h"
#include "documents/tests/PelunaroTestUtil.h"
#include "documents/tests/ServicoFluxoTeste.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/IShell.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace FluxoKWIMTest_ {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// A null pointer becomes an empty Variant, which stays distinct from a Variant holding an empty
// string.
Variant texto(const char* v) { return v ? Variant(QString::fromUtf8(v)) : Variant(); }

// The text MsgErroLogin ends with when no usable file API is configured. It stands alone if there
// are no settings, and follows a horizontal rule when a flow login failed first.
const QString kSemIntegracao = u("<b>INTEGRAÇÃO COM API DE ARQUIVOS NÃO CONFIGURADA!</b><br><br>Entre em contato com "
                                 "o suporte técnico para verificar a possibilidade de configurar a integração.");

// The message window of a failed login around its error text.
QString janelaFalhaLogin(const QString& erro)
{
    // The error goes in unchanged, so a caller must pass it already escaped, as the service's
    // refusal with bold tags in its text shows.
    return u("<span style=\"color: black; font-weight: bold;\">FALHA NO LOGIN!</span><br/><p style=\"border: 1px solid "
             "rgb(255, 201, 201); padding: 10px; background-color: rgb(255, 201, 201);\">    Falha ao fazer login na "
             "API do Pelunaro! Recursos relacionados à assinatura digital de documentos podem não funcionar "
             "corretamente.Verifique o login/CPF utilizados no KWIM e no Pelunaro.<br><br>    <b>Seção</b>: Token de "
             "acesso do usuário<br/>    <b>Mensagem de erro</b>: <em><q>")
           + erro + QStringLiteral("</q></em></p>");
}

// Every byte value, so that no conversion on the way goes unnoticed.
QByteArray conteudoBinario()
{
    // Gives 3 x 256 = 768 bytes and then 8 more, 776 in all, so the 0 to 255 sequence repeats and
    // crosses its own boundary twice.
    QByteArray b;
    for (int volta = 0; volta < 3; ++volta)
        for (int i = 0; i < 256; ++i)
            b.append(static_cast<char>(i));
    // The explicit length is needed because the literal holds a zero byte after the line break,
    // where a length taken from the C string would stop. The 8 counts the seven written characters
    // and the terminating zero.
    return b + QByteArray("\r\n\0%PDF", 8);
}

// Stands in for the system shell: it keeps the addresses in call order and reports success, so a
// test can compare the links without a browser being opened.
class ShellGravado : public IShell {
public:
    bool Abre(const QString& endereco) override
    {
        abertos << endereco;
        return true;
    }
    QStringList abertos;
};

// The constructor body already runs SQL, which works because the members are built before it.
// Tests add their own settings rows, so a fresh fixture describes an installation with one client
// base, one user and no integration.
class FluxoKWIM : public ::testing::Test {
protected:
    FluxoKWIM() : inst(QStringLiteral("2026"), false)
    {
        // The singleton outlives a test. Without this reset, a token or address left by an earlier
        // login could make a failed one look successful.
        TPelunaroConfig& cfg = TPelunaroConfig::GetInstance();
        cfg.SetAccessToken(QString());
        cfg.SetRefreshToken(QString());
        cfg.SetPelunaroApiUrl(QString());
        cfg.SetPelunaroUrl(QString());
        // The only client base, with DB -1, matching the entity that cria passes. The failed login
        // test adds a second one to provoke the error about a missing DB.
        executa(QStringLiteral("insert into CADCLI (PK_CADCLI, DB, CGC, MEXER, EST) values (1, -1, '18.000.000/0001-10', "
                               "'2026', 'MG')"),
                {});
        // The CPF is stored with its punctuation on purpose: the service must be asked for
        // 11144477735, so the tests also cover the stripping of dots and dash.
        executa(QStringLiteral("insert into SENHA (CODIGO, LOGIN, NOME, CPF, BLOQUEADO) "
                               "values ('1', 'ANA', 'ANA MARIA', '111.444.777-35', 'F')"),
                {});
    }
    // The body of a destructor runs before the members are destroyed, so the scripted dialogs are
    // still installed when the queued message is delivered.
    ~FluxoKWIM() override
    {
        // A message queued by a login is shown here, not in the next test.
        QCoreApplication::processEvents();
    }

    QString base() const { return inst.CaminhoBase(QStringLiteral("2026")); }

    // The test's own connection, one for all its statements (each commits by itself).
    TFDConnection& conexao()
    {
        // Path and user are set only while the connection is closed; later calls reuse the open
        // one and leave its parameters alone.
        if (!m_conexao.Connected()) {
            m_conexao.Params().SetDatabase(base());
            m_conexao.Params().SetUserName(TestDatabase::TestUser());
        }
        return m_conexao;
    }

    void executa(const QString& sql, const std::vector<Variant>& valores) { conexao().ExecSQL(sql, valores); }

    // This inserts and never updates. A test that wants another value for the same field has to
    // delete the old rows first, as the table-driven tests do at the start of a case.
    void integracao(const char* sistema, const char* campo, const QString& valor)
    {
        executa(QStringLiteral("insert into INTEGRACAO (SISTEMA, CAMPO, VALOR, DB) values (:S, :C, :V, -1)"),
                {texto(sistema), texto(campo), valor});
    }

    // The document flow switched on, on the test service, with the cancel log known.
    void fluxoIntegrado()
    {
        integracao("FLUXO", "INTEGRADO", QStringLiteral("S"));
        integracao("FLUXO", "URLAPI", servico.Url());
        // Stored without a closing slash, while the facade is expected to publish the address
        // ending in "web/". The service's own address already ends in a slash.
        integracao("FLUXO", "URLBASE", servico.Url() + QStringLiteral("web"));
        // Both ids are positive, so the set-up accepts them and sends no request about the cancel
        // log that would disturb the request counts.
        integracao("FLUXO", "CANCEL_ID_ANEXOS", QStringLiteral("11"));
        integracao("FLUXO", "CANCEL_ID_FX_PASTA", QStringLiteral("12"));
    }

    // The file API without the document flow.
    void apiArquivos(bool comIdsCancelamento = true)
    {
        // The field names differ from those of the flow: URL_API and URL_BASE here, URLAPI and
        // URLBASE under FLUXO.
        integracao("DB_ANEXOS", "INTEGRADO", QStringLiteral("S"));
        integracao("DB_ANEXOS", "URL_API", servico.Url());
        integracao("DB_ANEXOS", "URL_BASE", servico.Url() + QStringLiteral("web"));
        // Passing false leaves both ids out, which forces the facade to look the cancel log up or
        // create it.
        if (comIdsCancelamento) {
            integracao("FLUXO", "CANCEL_ID_ANEXOS", QStringLiteral("11"));
            integracao("FLUXO", "CANCEL_ID_FX_PASTA", QStringLiteral("12"));
        }
    }

    // Rows and service answers must be in place before this call, since the constructor does the
    // set-up. Many tests pass "@suporte", a login refused before the service is contacted, to get
    // a facade with no logged-in user.
    std::unique_ptr<TFluxoKWIM> cria(const QString& login, const QString& senha = QStringLiteral("segredo"))
    {
        return std::make_unique<TFluxoKWIM>(base(), login, senha, QStringLiteral("-1"));
    }

    // The messages shown so far, once the queued ones have run.
    std::vector<ScriptedDialogService::Call> mensagens()
    {
        // A login queues its message instead of showing it at once, so reading the calls without
        // running the events first would miss it.
        QCoreApplication::processEvents();
        return dialogs.Calls();
    }

    // Turns each row into one string with its fields joined by a bar, such as
    // "CANCEL_ID_ANEXOS|12". A null field reads as a marker, so it can't be confused with an empty
    // one. Rows keep the query's order, so a comparison of several rows needs an "order by".
    QStringList linhas(const QString& sql)
    {
        TFDQuery q(&conexao());
        q.setSQL(sql);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.Fields().Count(); ++i)
                campos << (q.Fields()[i].IsNull() ? QStringLiteral("<null>") : q.Fields()[i].AsString());
            r << campos.join(QLatin1Char('|'));
        }
        return r;
    }

    // Declaration order matters, because members are destroyed in reverse: the dialog scope goes
    // before the dialogs it refers to, and the connection before the installation whose database
    // it uses.
    TestInstalacao inst;
    TFDConnection m_conexao;
    ServicoFluxoTeste servico;
    PelunaroConfigScope config;
    ScriptedDialogService dialogs;
    DialogServiceScope scope{dialogs};
};

// Follows the program's own path: settings, session, start task, wait, then use of the facade
// through IFluxoKWIM.
TEST_F(FluxoKWIM, TheStartTaskMakesALoggedInFacadeThatDownloadsAWorksFileByteForByte)
{
    fluxoIntegrado();
    // Switches the local store on, so that the false from Usa_FileServer at the end can only be
    // due to the integration. The next test stores the same row and gets true.
    executa(QStringLiteral("insert into CONFIG_KWIM (PK_CONFIG_KWIM, MODULO, PARAMETRO, VALOR) "
                           "values (-1, 'ANEXOS', 'USA_FILESERVER', 'S')"),
            {});
    servico.Pessoa(QStringLiteral("11144477735"), 7, QStringLiteral("ana.flow"));
    servico.Arquivo(4711, conteudoBinario());
    TDM& dm = inst.CriaDM();
    TDM::TSessao sessao;
    sessao.Login = QStringLiteral("ANA");
    sessao.Senha = QStringLiteral("segredo");
    // The session has to be set before the start task, which takes the login and password from it.
    dm.setSessao(sessao);

    Inicia_FluxoKWIM(dm);
    // The task may still be building the facade when the start call returns, so the pointer is
    // read only after this wait.
    dm.AguardaCriacaoFluxoKWIM();

    const std::shared_ptr<IFluxoKWIM> fluxo = dm.FluxoKWIM();
    ASSERT_NE(fluxo, nullptr);
    EXPECT_TRUE(fluxo->Integrado());
    EXPECT_TRUE(fluxo->LoginEfetuado());
    EXPECT_TRUE(fluxo->HabilitaServidorArquivos());
    const auto* facade = dynamic_cast<const TFluxoKWIM*>(fluxo.get());
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(facade->MsgErroLogin(), QString());
    // The start-up log may name the login but must not contain the password.
    EXPECT_FALSE(facade->LogInicializacao().contains(QStringLiteral("segredo")));
    EXPECT_TRUE(facade->LogInicializacao().contains(QStringLiteral("Login=\"ANA\"")));

    // The login: the suite user's CPF, its person and user, then key and token.
    const auto pessoas = servico.Recebidas("GET", QStringLiteral("api/fluxo/pessoas"));
    ASSERT_EQ(pessoas.size(), 1u);
    // A filter is written as field, operator and value. The value is the stored 111.444.777-35
    // reduced to its digits.
    EXPECT_EQ(pessoas[0].Param("fields"), "documento_pes,eq,11144477735");
    const auto chave = servico.Recebidas("POST", QStringLiteral("api/auth/login"));
    ASSERT_EQ(chave.size(), 1u);
    const QJsonObject corpo = QJsonDocument::fromJson(chave[0].Corpo).object();
    EXPECT_EQ(corpo.value("username").toString(), QStringLiteral("ana.flow"));
    EXPECT_EQ(corpo.value("password").toString(), QStringLiteral("segredo"));
    // Key and token share one path and differ by method: the POST carries the credentials, the GET
    // names the calling system in a header.
    const auto token = servico.Recebidas("GET", QStringLiteral("api/auth/login"));
    ASSERT_EQ(token.size(), 1u);
    EXPECT_EQ(token[0].Cabecalho("x-system"), "KWIM");

    TPelunaroConfig& cfg = TPelunaroConfig::GetInstance();
    // The tokens are kept with the "Bearer " prefix included, and the download below must send
    // that same text as its Authorization header, with the prefix present once.
    EXPECT_EQ(cfg.AccessToken(), QStringLiteral("Bearer ") + ServicoFluxoTeste::kAccess);
    EXPECT_EQ(cfg.RefreshToken(), QStringLiteral("Bearer ") + ServicoFluxoTeste::kRefresh);
    EXPECT_EQ(cfg.PelunaroApiUrl(), servico.Url());
    EXPECT_EQ(cfg.PelunaroUrl(), servico.Url() + QStringLiteral("web/"));
    // The cancel log was known: no registration was looked for.
    EXPECT_TRUE(servico.Recebidas("GET", QStringLiteral("api/files/cadastros")).empty());

    // Starts with a leftover text to prove that a successful download clears the message.
    QString erro = QStringLiteral("antes");
    const std::optional<QByteArray> arquivo = fluxo->DownloadArquivo(erro, 4711);
    ASSERT_TRUE(arquivo.has_value()) << qPrintable(erro);
    EXPECT_EQ(*arquivo, conteudoBinario());
    EXPECT_EQ(erro, QString());
    const auto download = servico.Recebidas("GET", QStringLiteral("api/files/arquivos/4711/download"));
    ASSERT_EQ(download.size(), 1u);
    EXPECT_EQ(download[0].Cabecalho("Authorization"), (QStringLiteral("Bearer ") + ServicoFluxoTeste::kAccess).toUtf8());

    // Integrated: the attachments are the service's, not the local store's.
    EXPECT_FALSE(Usa_FileServer());
    EXPECT_TRUE(mensagens().empty());
}

// Uses the same session and store switch as the test above but no INTEGRACAO rows. No login is
// tried, so the message is the plain configuration text, no request goes out and no window
// appears.
TEST_F(FluxoKWIM, WithoutSettingsTheFacadeIsNotIntegratedAndTheLocalStoreServes)
{
    executa(QStringLiteral("insert into CONFIG_KWIM (PK_CONFIG_KWIM, MODULO, PARAMETRO, VALOR) "
                           "values (-1, 'ANEXOS', 'USA_FILESERVER', 'S')"),
            {});
    TDM& dm = inst.CriaDM();
    TDM::TSessao sessao;
    sessao.Login = QStringLiteral("ANA");
    sessao.Senha = QStringLiteral("segredo");
    dm.setSessao(sessao);

    EXPECT_TRUE(Usa_FileServer()) << "no facade yet counts as not integrated";
    Inicia_FluxoKWIM(dm);
    dm.AguardaCriacaoFluxoKWIM();

    const std::shared_ptr<IFluxoKWIM> fluxo = dm.FluxoKWIM();
    ASSERT_NE(fluxo, nullptr);
    EXPECT_FALSE(fluxo->Integrado());
    EXPECT_FALSE(fluxo->LoginEfetuado());
    EXPECT_FALSE(fluxo->HabilitaServidorArquivos());
    EXPECT_EQ(dynamic_cast<const TFluxoKWIM&>(*fluxo).MsgErroLogin(), kSemIntegracao);
    EXPECT_TRUE(Usa_FileServer());
    EXPECT_TRUE(servico.Todas().empty());
    EXPECT_TRUE(mensagens().empty());
}

// MsgErroLogin joins two pieces: the reason the flow login failed, then the configuration text,
// because the file API alone isn't configured here either.
TEST_F(FluxoKWIM, AFailedLoginLeavesItsReasonAndShowsTheWindowOnlyWhenTheServiceRaised)
{
    fluxoIntegrado();
    // The "@" logins are refused whatever their case or leading blanks, and ZECA has no SENHA row
    // and so no CPF; these three fail quietly. A refusal containing "(401)" gains a heading, and
    // markup in the service's text arrives escaped. The last case shows a window although no
    // request was sent: the two client bases are detected first.
    const struct {
        const char* login;
        bool pessoaNoServico;
        const char* erroSenha; // the service's refusal of the password; nullptr: it accepts
        bool segundaBase;      // a database of two client bases
        QString erro;          // MsgErroLogin's first piece
        bool janela;           // shown in the message window
        bool pedeAoServico;    // the service is asked at all
    } casos[] = {
        {"@suporte", true, nullptr, false, u("Login inválido!"), false, false},
        {"  @Admin", true, nullptr, false, u("Login inválido!"), false, false},
        {"ZECA", true, nullptr, false, u("Falhou ao recuperar dados do login pelo cpf do usuário!"), false, false},
        {"ANA", false, nullptr, false,
         u("Nenhuma pessoa localizada com o documento informado [ConsultarDocumento] 11144477735"), true, true},
        {"ANA", true, "Acesso negado (401)", false, u("<b>NÂO AUTORIZADO!</b>Acesso negado (401)"), true, true},
        {"ANA", true, "Senha <b>errada</b>", false, u("Senha &lt;b&gt;errada&lt;/b&gt;"), true, true},
        {"ANA", true, nullptr, true, u("Necessário informar o DB no construtor da classe “TIntegraFluxo” do Projeto!"),
         true, false},
    };
    for (const auto& c : casos) {
        servico.LimpaPessoas();
        if (c.pessoaNoServico)
            servico.Pessoa(QStringLiteral("11144477735"), 7, QStringLiteral("ana.flow"));
        // The facade is built with "segredo". Giving the service a different password is what
        // makes it refuse the login.
        servico.Senha(c.erroSenha ? QStringLiteral("outra") : QStringLiteral("segredo"));
        if (c.erroSenha)
            servico.ErroSenha(QString::fromUtf8(c.erroSenha));
        // This row stays in the database for the rest of the test, so the case that sets it has to
        // remain the last one in the table.
        if (c.segundaBase)
            executa(QStringLiteral("insert into CADCLI (PK_CADCLI, DB, CGC, MEXER) values (2, 2, '2', '2026')"), {});
        // Requests and dialogs are cleared just before construction, so the checks below count
        // those of this case alone.
        servico.LimparRecebidas();
        dialogs.Clear();

        const auto f = cria(QString::fromUtf8(c.login));
        // Integrado reflects the settings and stays true when the login fails; LoginEfetuado
        // carries the result of the login.
        EXPECT_TRUE(f->Integrado()) << c.login;
        EXPECT_FALSE(f->LoginEfetuado()) << c.login;
        EXPECT_EQ(f->MsgErroLogin(), c.erro + QStringLiteral("<hr/>") + kSemIntegracao) << c.login;
        EXPECT_EQ(servico.Todas().empty(), !c.pedeAoServico) << c.login;
        const auto janelas = mensagens();
        ASSERT_EQ(janelas.size(), c.janela ? 1u : 0u) << c.login;
        if (c.janela) {
            EXPECT_EQ(janelas[0].text, janelaFalhaLogin(c.erro));
            EXPECT_EQ(janelas[0].type, mtError);
            EXPECT_TRUE(janelas[0].buttons == TMsgDlgButtons{mbOK});
        }
        EXPECT_TRUE(TPelunaroConfig::GetInstance().AccessToken().isEmpty()) << c.login;
    }
}

// The file API alone counts as integrated when the flow is not "S", an address is stored, and
// either DB_ANEXOS/INTEGRADO or FLUXO/ASSINADIGITAL is "S". The comparison is case-sensitive: a
// lower-case "s" doesn't switch it on.
TEST_F(FluxoKWIM, TheFileApiWithoutTheFlowNeedsItsSwitchAndItsAddress)
{
    const struct {
        const char* fluxo; // FLUXO/INTEGRADO; nullptr: no row
        const char* anexos;   // DB_ANEXOS/INTEGRADO
        const char* assina;   // FLUXO/ASSINADIGITAL
        bool comUrl;
        bool esperado;
    } casos[] = {
        {"S", "S", "S", true, false},     {"N", "S", nullptr, true, true},    {"N", "S", nullptr, false, false},
        {nullptr, nullptr, "S", true, true}, {"N", "N", "N", true, false},  {nullptr, nullptr, "S", false, false},
        {nullptr, "s", nullptr, true, false},
    };
    for (const auto& c : casos) {
        executa(QStringLiteral("delete from INTEGRACAO"), {});
        if (c.fluxo)
            integracao("FLUXO", "INTEGRADO", QString::fromUtf8(c.fluxo));
        if (c.anexos)
            integracao("DB_ANEXOS", "INTEGRADO", QString::fromUtf8(c.anexos));
        if (c.assina)
            integracao("FLUXO", "ASSINADIGITAL", QString::fromUtf8(c.assina));
        if (c.comUrl) {
            integracao("DB_ANEXOS", "URL_API", servico.Url());
            integracao("DB_ANEXOS", "URL_BASE", servico.Url() + QStringLiteral("web"));
        }
        // Known ids keep the cancel log out of this test; otherwise a lookup could add its own
        // error to the message.
        integracao("FLUXO", "CANCEL_ID_ANEXOS", QStringLiteral("11"));
        integracao("FLUXO", "CANCEL_ID_FX_PASTA", QStringLiteral("12"));

        const auto f = cria(QStringLiteral("@suporte"));
        // Builds a label for failures from the case's values: N, S and no third row, with an
        // address, reads "NS- url".
        const std::string nome = std::string(c.fluxo ? c.fluxo : "-") + (c.anexos ? c.anexos : "-")
                                 + (c.assina ? c.assina : "-") + (c.comUrl ? " url" : "");
        EXPECT_EQ(f->IntegradoAPIArquivos(), c.esperado) << nome;
        EXPECT_FALSE(f->LoginEfetuado()) << nome;
        // An integrated file API leaves no message even for "@suporte", so it works without a user
        // login. In the other cases only the end is compared, because a flow that is switched on
        // may put its own reason in front.
        if (c.esperado)
            EXPECT_EQ(f->MsgErroLogin(), QString()) << nome;
        else
            EXPECT_TRUE(f->MsgErroLogin().endsWith(kSemIntegracao)) << nome;
    }
}

// The two ids are valid only as a pair. With "12" stored and the folder missing, the 12 is dropped
// too, and the known registration 900 and its folder 901 are written.
TEST_F(FluxoKWIM, CancelLogIdsThatAreNotPositiveAreLookedUpOrCreatedAndWrittenBack)
{
    // A lookup that finds 900 creates nothing (one query, no creation). With 0 known, the query
    // comes back empty and a creation follows, giving 950 and 951. Text such as "abc" is treated
    // like a number that isn't positive.
    const struct {
        const char* cadastro; // stored CANCEL_ID_ANEXOS; nullptr: no row
        const char* pasta;    // stored CANCEL_ID_FX_PASTA
        qint64 existente;     // the registration the service knows (0: none)
        const char* cadastroFinal;
        const char* pastaFinal;
        size_t consultas, criacoes;
    } casos[] = {
        {"12", "13", 0, "12", "13", 0, 0},         {"0", "13", 900, "900", "901", 1, 0},
        {"-5", "-5", 0, "950", "951", 1, 1},       {"abc", "x", 0, "950", "951", 1, 1},
        {nullptr, nullptr, 0, "950", "951", 1, 1}, {"12", nullptr, 900, "900", "901", 1, 0},
    };
    for (const auto& c : casos) {
        executa(QStringLiteral("delete from INTEGRACAO"), {});
        apiArquivos(false);
        if (c.cadastro)
            integracao("FLUXO", "CANCEL_ID_ANEXOS", QString::fromUtf8(c.cadastro));
        if (c.pasta)
            integracao("FLUXO", "CANCEL_ID_FX_PASTA", QString::fromUtf8(c.pasta));
        servico.CadastroExistente(c.existente);
        servico.PastaRaiz(901);
        servico.LimparRecebidas();

        const auto f = cria(QStringLiteral("@suporte"));
        const std::string nome = std::string(c.cadastro ? c.cadastro : "-") + "/" + (c.pasta ? c.pasta : "-");
        EXPECT_EQ(f->MsgErroLogin(), QString()) << nome;
        // Expecting exactly two rows also proves that the write-back replaces a stored id and
        // doesn't add a second row for the same field.
        EXPECT_EQ(linhas(QStringLiteral("select CAMPO, VALOR from INTEGRACAO where SISTEMA = 'FLUXO' order by CAMPO")),
                  QStringList({QStringLiteral("CANCEL_ID_ANEXOS|") + c.cadastroFinal,
                               QStringLiteral("CANCEL_ID_FX_PASTA|") + c.pastaFinal}))
            << nome;
        const auto consultas = servico.Recebidas("GET", QStringLiteral("api/files/cadastros"));
        EXPECT_EQ(consultas.size(), c.consultas) << nome;
        // The three filters are joined by semicolons. The guard is needed because a failed size
        // check above doesn't end the test, and index 0 of an empty vector must not be read.
        if (!consultas.empty())
            EXPECT_EQ(consultas[0].Param("fields"),
                      "origem_cad,eq,LOG_CANCEL_ARQ_ASSINADOS;tabela_cad,eq,DG_DOCASSINADO_CANCEL;sistema_cad,eq,KWIM");
        const auto criacoes = servico.Recebidas("POST", QStringLiteral("api/files/cadastros"));
        EXPECT_EQ(criacoes.size(), c.criacoes) << nome;
        if (!criacoes.empty()) {
            const QJsonObject corpo = QJsonDocument::fromJson(criacoes[0].Corpo).object();
            EXPECT_EQ(corpo.value("origem_cad").toString(), QStringLiteral("LOG_CANCEL_ARQ_ASSINADOS"));
            EXPECT_EQ(corpo.value("tabela_cad").toString(), QStringLiteral("DG_DOCASSINADO_CANCEL"));
            EXPECT_EQ(corpo.value("sistema_cad").toString(), QStringLiteral("KWIM"));
        }
    }
    // Written rows carry the entity of the facade.
    EXPECT_EQ(linhas(QStringLiteral("select distinct FK_EMPRESA from INTEGRACAO where CAMPO starting with 'CANCEL'")),
              QStringList({QStringLiteral("-1")}));
}

// The stored 0 forces the lookup, and the status 500 makes the creation that follows fail.
TEST_F(FluxoKWIM, ACancelLogThatCannotBeCreatedIsReportedAndNothingIsWritten)
{
    apiArquivos(false);
    integracao("FLUXO", "CANCEL_ID_ANEXOS", QStringLiteral("0"));
    servico.StatusNovoCadastro(500);

    const auto f = cria(QStringLiteral("@suporte"));
    EXPECT_EQ(f->MsgErroLogin(), u("<p>Falha ao logar na API, erro: <br/>Falha na integração com Pelunaro: cadastro log "
                                   "de cancelamento não foi criado</p>"));
    // The 0 stays and no folder row appears. As 0 isn't a valid id, a later start has to look the
    // cancel log up again.
    EXPECT_EQ(linhas(QStringLiteral("select CAMPO, VALOR from INTEGRACAO where CAMPO starting with 'CANCEL'")),
              QStringList({QStringLiteral("CANCEL_ID_ANEXOS|0")}));
}

// An absent result has two meanings here: an empty file leaves the message empty, a failure fills
// it. Callers must look at the message to tell them apart.
TEST_F(FluxoKWIM, ADownloadGivesTheFileNothingForAnEmptyOneAndTheAddressWithTheReasonOnFailure)
{
    apiArquivos();
    // The length 11 keeps the zero byte and the 0xFF after it, which would be lost if the literal
    // were read as a C string.
    servico.Arquivo(1, QByteArray("%PDF-1.4\n\0\xff", 11));
    servico.Arquivo(2, QByteArray());
    const auto f = cria(QStringLiteral("@suporte"));
    // Downloads must work through the file API even though nobody is logged in.
    ASSERT_FALSE(f->LoginEfetuado());

    const QString url = servico.Url();
    // File 3 is unknown to the service, so its full text is predictable. The last address has no
    // service behind it; the reason then comes from the network layer and can vary, so only the
    // part before it is compared.
    const struct {
        QString api;
        qint64 id;
        std::optional<QByteArray> conteudo;
        QString erro;   // exact, unless `prefixo`
        bool prefixo;
    } casos[] = {
        {url, 1, QByteArray("%PDF-1.4\n\0\xff", 11), QString(), false},
        {url, 2, std::nullopt, QString(), false},
        {url, 3, std::nullopt, QStringLiteral("URL: \"") + url + QStringLiteral("api/files/arquivos/3/download\", \r\nerro: \"Not Found\""), false},
        {QStringLiteral("https://127.0.0.1:1/"), 4, std::nullopt,
         QStringLiteral("URL: \"https://127.0.0.1:1/api/files/arquivos/4/download\", \r\nerro: \""), true},
    };
    for (const auto& c : casos) {
        // The address is read from the configuration at the time of the call, so the same facade
        // follows the change from case to case.
        TPelunaroConfig::GetInstance().SetPelunaroApiUrl(c.api);
        QString erro = QStringLiteral("antes");
        EXPECT_EQ(f->DownloadArquivo(erro, c.id), c.conteudo) << c.id;
        if (c.prefixo) {
            EXPECT_TRUE(erro.startsWith(c.erro)) << qPrintable(erro);
            // The expected prefix ends with the opening quote. More than one further character
            // means there is some text besides the closing quote.
            EXPECT_GT(erro.size(), c.erro.size() + 1) << "the reason follows";
        } else {
            EXPECT_EQ(erro, c.erro) << c.id;
        }
        // The form without a message raises what the other reports.
        try {
            // A failing case that returns normally is caught by the next check, since its expected
            // error isn't empty. A raised exception must carry the same text as the form with a
            // message.
            EXPECT_EQ(f->DownloadArquivo(c.id), c.conteudo) << c.id;
            EXPECT_TRUE(c.erro.isEmpty()) << c.id;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), erro) << c.id;
        }
    }
}

// The facade is built without settings and the address is set afterwards, so these calls depend on
// their own checks and not on a completed set-up.
TEST_F(FluxoKWIM, FileOperationsRefuseBadIdsAndAMissingCancelLogWithTheirTexts)
{
    const auto f = cria(QStringLiteral("@suporte"));
    TPelunaroConfig::GetInstance().SetPelunaroApiUrl(servico.Url());
    QString erro;

    const struct {
        qint64 id;
        bool removido;
        QString erro;
    } remocoes[] = {{0, false, u("Id do arquivo inválido (0)!")},
                    {-3, false, u("Id do arquivo inválido (-3)!")},
                    {8, true, QString()}};
    // The same message variable runs through the cases, so the successful removal of 8 must also
    // clear the text left by -3.
    for (const auto& c : remocoes) {
        EXPECT_EQ(f->RemoverArquivo(erro, c.id), c.removido) << c.id;
        EXPECT_EQ(erro, c.erro) << c.id;
    }
    // The pattern matches a removal of any numeric id. One match here and one for file 8 below
    // mean that 0 and -3 never reached the service.
    EXPECT_EQ(servico.Recebidas("DELETE", QStringLiteral("api/files/arquivos/\\d+")).size(), 1u);
    EXPECT_EQ(servico.Recebidas("DELETE", QStringLiteral("api/files/arquivos/8")).size(), 1u);

    // No file gives -1, and signing with id 0 gives false. Both leave the message empty, so the
    // return value is the only sign.
    EXPECT_EQ(f->UploadArquivo(erro, std::nullopt), -1);
    EXPECT_FALSE(f->AssinarArquivoUsuarioLogado(0, QString(), QString(), erro));
    EXPECT_EQ(erro, QString());

    const struct {
        const char* cadastro;
        const char* pasta;
        bool movido;
        QString erro;
    } movimentos[] = {
        {nullptr, nullptr, false, u("Falha na integração com Pelunaro: cadastro log de cancelamento não foi criado")},
        {"5", "0", false, u("Falha na integração com Pelunaro: pasta virtual log de cancelamento não foi criada")},
        {"5", "6", true, QString()},
    };
    // The ids are read from the database at each move, so the one facade sees the rows changed
    // between cases. The registration is checked before the folder: with both missing, the error
    // names the registration.
    for (const auto& c : movimentos) {
        executa(QStringLiteral("delete from INTEGRACAO"), {});
        if (c.cadastro)
            integracao("FLUXO", "CANCEL_ID_ANEXOS", QString::fromUtf8(c.cadastro));
        if (c.pasta)
            integracao("FLUXO", "CANCEL_ID_FX_PASTA", QString::fromUtf8(c.pasta));
        EXPECT_EQ(f->MoverArquivoLogCancelamento(erro, 40), c.movido);
        EXPECT_EQ(erro, c.erro);
    }
    // One request in total shows that the two refused moves sent nothing. The file goes to the
    // stored folder 6, not to the registration 5.
    const auto movidos = servico.Recebidas("PATCH", QStringLiteral("api/files/arquivos/40"));
    ASSERT_EQ(movidos.size(), 1u);
    EXPECT_EQ(QJsonDocument::fromJson(movidos[0].Corpo).object().value("cod_pas_arq").toInteger(), 6);
}

TEST_F(FluxoKWIM, TheSameEntityRunsNoSetUpAndAnotherOneCannotLogInAgainWithoutThePassword)
{
    fluxoIntegrado();
    servico.Pessoa(QStringLiteral("11144477735"), 7, QStringLiteral("ana.flow"));
    const auto f = cria(QStringLiteral("ANA"));
    ASSERT_TRUE(f->LoginEfetuado());
    // The log grows when the set-up runs, so an unchanged log is the proof that setting the same
    // entity did nothing.
    const QString rastro = f->LogInicializacao();
    servico.LimparRecebidas();

    // Blanks around the number are ignored, and text that isn't a number, or is empty, is treated
    // as the current -1.
    for (const char* mesmo : {"-1", " -1 ", "abc", ""}) {
        f->SetIdEmpresa(QString::fromUtf8(mesmo));
        EXPECT_EQ(f->LogInicializacao(), rastro) << mesmo;
        EXPECT_TRUE(f->LoginEfetuado()) << mesmo;
    }
    EXPECT_TRUE(servico.Todas().empty());

    f->SetIdEmpresa(QStringLiteral("3"));
    EXPECT_EQ(f->IdEmpresa(), QStringLiteral("3"));
    // The set-up logs this name once per run: once for the construction and once for the change to
    // entity 3.
    EXPECT_EQ(f->LogInicializacao().count(QStringLiteral("GetParametros()")), 2);
    EXPECT_TRUE(f->Integrado());
    // The password isn't kept after construction, so the new set-up drops the login and sends no
    // credentials. A caller that needs a login for another entity must build a new facade.
    EXPECT_FALSE(f->LoginEfetuado());
    EXPECT_TRUE(servico.Recebidas("POST", QStringLiteral("api/auth/login")).empty());
}

// Follows one send from start to end: registration, root folder, new folder in it, file upload,
// key for the logged-in user, and the page opened through the shell.
TEST_F(FluxoKWIM, AProcessSendsTheFileAndOpensTheSendPageThroughTheLoggedInUsersKey)
{
    ShellGravado shell;
    ShellScope shellScope(shell);
    QTemporaryDir pasta;
    // Writes the file anew on each call, because a successful Processo deletes the local file it
    // was given.
    const auto arquivoLocal = [&pasta](const char* nome) {
        const QString caminho = pasta.filePath(QString::fromUtf8(nome));
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.4 conteudo");
        return caminho;
    };

    // Without a login there is no client to send with: nothing happens.
    {
        // Must run before fluxoIntegrado stores the settings. The file has to survive, since
        // nothing was sent.
        const auto semLogin = cria(QStringLiteral("@suporte"));
        const QString arquivo = arquivoLocal("sem_login.pdf");
        semLogin->Processo(arquivo, true, 0, 0);
        EXPECT_TRUE(QFile::exists(arquivo));
        EXPECT_TRUE(shell.abertos.isEmpty());
        EXPECT_TRUE(servico.Todas().empty());
    }

    fluxoIntegrado();
    servico.Pessoa(QStringLiteral("11144477735"), 7, QStringLiteral("ana.flow"));
    servico.PastaRaiz(901);
    const auto f = cria(QStringLiteral("ANA"));
    ASSERT_TRUE(f->LoginEfetuado());
    const QString web = servico.Url() + QStringLiteral("web/");

    // The new process has no registration, so one is created; the second case continues process 31
    // in registration 600 and creates none. The target page is percent-encoded inside the link: in
    // the first case continueTo decodes to /admin/inbox/send?folderId=77.
    const struct {
        const char* nome;
        bool novo;
        qint64 fluxo, cadastro;
        QString link;
        size_t cadastrosCriados;
    } casos[] = {
        {"oficio 1.pdf", true, 0, 0,
         web + QStringLiteral("/credentials/login?sys=ZUJ&key=CHAVE-TOKEN&continueTo=%2Fadmin%2Finbox%2Fsend%3FfolderId%3D77"),
         1},
        {"oficio 2.pdf", false, 31, 600,
         web + QStringLiteral("/credentials/login?sys=ZUJ&key=CHAVE-TOKEN&continueTo=%2Fadmin%2Finbox%2Fsend/%2F31%3Fsys%3DZUJ%26"
                              "type%3D1%26folderId%3D77"),
         0},
    };
    for (const auto& c : casos) {
        // Also drops the login requests of the construction, so the check for no further password
        // login covers only Processo.
        servico.LimparRecebidas();
        shell.abertos.clear();
        const QString arquivo = arquivoLocal(c.nome);
        f->Processo(arquivo, c.novo, c.fluxo, c.cadastro);

        EXPECT_EQ(shell.abertos, QStringList{c.link}) << c.nome;
        // The local file is removed once it has been sent.
        EXPECT_FALSE(QFile::exists(arquivo)) << c.nome;
        const auto cadastros = servico.Recebidas("POST", QStringLiteral("api/files/cadastros"));
        ASSERT_EQ(cadastros.size(), c.cadastrosCriados) << c.nome;
        if (!cadastros.empty()) {
            const QJsonObject corpo = QJsonDocument::fromJson(cadastros[0].Corpo).object();
            EXPECT_EQ(corpo.value("tabela_cad").toString(), QStringLiteral("doc_fluxo"));
            EXPECT_EQ(corpo.value("sistema_cad").toString(), QStringLiteral("ZUJ"));
            // The origin is checked by its length of 16 characters only; its content isn't fixed
            // by the inputs.
            EXPECT_EQ(corpo.value("origem_cad").toString().size(), 16);
        }
        // The root folder is asked of the registration in use: 950, just created, or 600, passed
        // by the caller. Both answer with 901, under which the new folder is made.
        const auto raiz = servico.Recebidas("GET", c.novo ? QStringLiteral("api/files/cadastros/950/pastas")
                                                          : QStringLiteral("api/files/cadastros/600/pastas"));
        EXPECT_EQ(raiz.size(), 1u) << c.nome;
        EXPECT_EQ(servico.Recebidas("POST", QStringLiteral("api/files/pastas/901")).size(), 1u) << c.nome;
        const auto envios = servico.Recebidas("POST", QStringLiteral("api/files/arquivos"));
        ASSERT_EQ(envios.size(), 1u) << c.nome;
        // The upload is a multipart form whose "json" part describes the file. It must name the
        // newly made folder, not the root, and keep the file name with its blank as the
        // description.
        const TParteRecebida* json = envios[0].Parte("json");
        ASSERT_NE(json, nullptr);
        const QJsonObject registro = QJsonDocument::fromJson(json->Conteudo).object();
        EXPECT_EQ(registro.value("cod_pas_arq").toInteger(), ServicoFluxoTeste::kNovaPasta);
        EXPECT_EQ(registro.value("descricao_arq").toString(), QString::fromUtf8(c.nome));
        // The key is the logged-in user's: the password is not asked for again.
        EXPECT_EQ(servico.Recebidas("GET", QStringLiteral("api/auth/login/keys/new")).size(), 1u) << c.nome;
        EXPECT_TRUE(servico.Recebidas("POST", QStringLiteral("api/auth/login")).empty()) << c.nome;
    }
}

} // namespace FluxoKWIMTest_
