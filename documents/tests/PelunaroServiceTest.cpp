/*
 * Runs the service returned by TPelunaro::New() against a local TestHttpsServer and compares the
 * links it builds, the requests the server records, the values returned and the texts raised. The
 * PelunaroService fixture aims the process-wide TPelunaroConfig at that server, loads known tokens
 * and registers a working anonymous login; a test then registers its own routes, calls the service
 * and reads the recorded requests back. Registering a route again replaces its answer, which is
 * how one test goes from success to refusal. Two derived fixtures add the login and group routes
 * after the base SetUp. Configuration and recorded requests are shared state, so tests that loop
 * over cases either clear the record or count across all rounds.
 */
#include "documents/fluxo/TFilter.h"
#include "documents/fluxo/TPelunaro.h"
#include "documents/fluxo/TPelunaroConfig.h"
#include "platform/base/Exception.h"
#include "platform/http/THttpClient.h"
#include "platform/testkit/Scopes.h"
#include "platform/testkit/TestHttpsServer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace PelunaroServiceTest_ {

const QString kWeb = QStringLiteral("https://fluxo.exemplo/");
// The configuration holds tokens with the "Bearer " scheme included, so the Authorization header
// is compared with this whole text and nothing is added to it.
const QString kTokenAtual = QStringLiteral("Bearer acesso-atual");
const QString kRefreshAtual = QStringLiteral("Bearer refresh-atual");

TRespostaTeste json(int status, const QByteArray& corpo) { return TRespostaTeste::Json(status, corpo); }

// Builds a handler that gives the same answer to every request on its route. Status and body are
// captured by value because the server calls the handler long after this function has returned.
TestHttpsServer::THandler responde(int status, const QByteArray& corpo)
{
    return [status, corpo](const TRequisicaoRecebida&) { return json(status, corpo); };
}

// Parses a received body so that comparison ignores key order and spacing. An array stays an
// array; anything else, including an empty or unparsable body, comes out as an object, empty in
// the latter cases.
QJsonValue corpoJson(const TRequisicaoRecebida& r)
{
    const QJsonDocument doc = QJsonDocument::fromJson(r.Corpo);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

// Puts the expected text through the same conversion as corpoJson, so both sides of a comparison
// have the same QJsonValue type.
QJsonValue jsonDe(const QByteArray& texto)
{
    const QJsonDocument doc = QJsonDocument::fromJson(texto);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

// Runs the call and hands back the message of the Exception it raises, so a test can compare the
// exact text. Exceptions of unrelated types are not caught here and reach the test framework.
template <class F>
QString mensagemDe(F&& chamada)
{
    try {
        chamada();
    } catch (const Exception& e) {
        return e.Message();
    }
    // A call that raises nothing marks the test as failed but lets it go on. ADD_FAILURE is needed
    // here because the fatal FAIL() returns from the function without a value, which does not
    // compile in one that returns QString.
    ADD_FAILURE() << "nenhuma exceção";
    return QString();
}

// "Method path" of every request received, in order.
QStringList sequencia(const TestHttpsServer& s)
{
    QStringList saida;
    // Caminho has no query string: a request for users sent with "fields" or "unsecure" still
    // reads "GET /api/auth/users". Parameters are checked apart, through Query or Param.
    for (const auto& r : s.Recebidas())
        saida << QString::fromUtf8(r.Metodo + ' ' + r.Caminho);
    return saida;
}

// The web links, a session token and a refresh token held; every test puts
// the process-wide configuration back as it found it.
class PelunaroService : public ::testing::Test {
protected:
    // Must stay the first member: the saved values below are initialised through this reference,
    // and members are initialised in declaration order.
    TPelunaroConfig& cfg = TPelunaroConfig::GetInstance();
    // These copies are taken while the fixture is being constructed, before SetUp overwrites the
    // configuration, so they hold what the process had before the test.
    const QString apiAntes = cfg.PelunaroApiUrl();
    const QString webAntes = cfg.PelunaroUrl();
    const QString accessAntes = cfg.AccessToken();
    const QString refreshAntes = cfg.RefreshToken();
    const QString callbackAntes = cfg.CallbackUrl();
    // Declared after the saved values so that it is destroyed, and runs, while they still exist.
    // It also covers changes made inside a test body, such as another API address or an empty
    // token.
    ScopeExit restaura{[this] {
        cfg.SetPelunaroApiUrl(apiAntes);
        cfg.SetPelunaroUrl(webAntes);
        cfg.SetAccessToken(accessAntes);
        cfg.SetRefreshToken(refreshAntes);
        cfg.SetCallbackUrl(callbackAntes);
    }};
    TestHttpsServer servidor;
    // Created before SetUp sets any address or token. Tests also change the configuration later
    // and expect the next call to follow it, so the service has to read the configuration at call
    // time and not keep a copy from construction.
    std::shared_ptr<IPelunaroContract> pelunaro = TPelunaro::New();

    void SetUp() override
    {
        cfg.SetPelunaroApiUrl(servidor.UrlBase());
        cfg.SetPelunaroUrl(kWeb);
        cfg.SetAccessToken(kTokenAtual);
        cfg.SetRefreshToken(kRefreshAtual);
        // With no return address, links carry no callback unless a test sets one.
        cfg.SetCallbackUrl(QString());
        // Lets the methods that log in anonymously get past that step. The body carries no token,
        // in keeping with the tests that expect the following requests to have no Authorization
        // header.
        servidor.Rota("GET", "/api/auth/anonymous", responde(200, R"({"ok":true})"));
    }

    // Returns the single recorded request for a method and path. It counts everything recorded
    // since the start or the last LimparRecebidas, so it must be called before the same route is
    // requested again.
    TRequisicaoRecebida unica(const QByteArray& metodo, const QString& caminho)
    {
        const auto r = servidor.Recebidas(metodo, caminho);
        EXPECT_EQ(r.size(), 1u) << metodo.constData() << ' ' << caminho.toStdString();
        // A wrong count is a non-fatal failure, so execution gets here even with no request; the
        // default value keeps front() from being called on an empty list.
        return r.empty() ? TRequisicaoRecebida{} : r.front();
    }
};

using PelunaroServiceLinks = PelunaroService;
using PelunaroServiceAnonimo = PelunaroService;
using PelunaroServicePessoa = PelunaroService;
using PelunaroServiceLogin = PelunaroService;
using PelunaroServiceFluxos = PelunaroService;
using PelunaroServiceUsuarios = PelunaroService;

// ---------------------------------------------------------------- web links

struct TCasoLink {
    const char* nome;
    std::function<QString(IPelunaroContract&)> link;
    // Relative to kWeb, which the test puts in front before comparing.
    QString esperado;
};

// Pins the exact text of each link. Without a key a link goes straight to the page; with one it
// goes through credentials/login, and the page moves into continueTo in encoded form. For example
// "admin/inbox?openFlux=55" with key K1 becomes "continueTo=%2Fadmin%2Finbox%3FopenFlux%3D55", and
// embed follows as a separate parameter.
TEST_F(PelunaroServiceLinks, TabelaDosLinks)
{
    // Set for the whole table on purpose: the rows that do not ask for a callback show that a
    // configured address alone does not add one.
    cfg.SetCallbackUrl(QStringLiteral("https://retorno.exemplo/cb"));
    // Rows worth noting: panel 0 has no number in its path while panel 3 ends in "%2F3"; the
    // manager panel uses the login route even with an empty key, giving "key="; and the key
    // "a:SYSb" must come out unchanged next to "sys=KWIM", so text inside one value is never
    // replaced by another. The comparison is literal, down to which characters stay unencoded, as
    // in "folderId=12".
    const std::vector<TCasoLink> casos = {
        {"caixa sem chave", [](IPelunaroContract& p) { return p.LinkCaixaEntrada(false, QString()); }, "admin/inbox"},
        {"caixa com chave e embed", [](IPelunaroContract& p) { return p.LinkCaixaEntrada(true, "K1"); },
         "credentials/login?key=K1&sys=ZUJ&continueTo=%2Fadmin%2Finbox&embed=true"},
        {"enviar documento com chave, pasta, embed e callback",
         [](IPelunaroContract& p) { return p.LinkEnviarDocumento(true, "K1", "12", true); },
         "credentials/login?key=K1&sys=ZUJ&continueTo=%2Fadmin%2Finbox%2Fsend%3FfolderId=12&embed=true"
         "&callback=https://retorno.exemplo/cb"},
        {"enviar documento só com pasta", [](IPelunaroContract& p) { return p.LinkEnviarDocumento(false, "", "7", false); },
         "admin/inbox/send?folderId=7"},
        {"enviar documento sem pasta, com callback",
         [](IPelunaroContract& p) { return p.LinkEnviarDocumento(false, "", "", true); },
         "admin/inbox/send?&callback=https://retorno.exemplo/cb"},
        {"abrir fluxo sem chave", [](IPelunaroContract& p) { return p.LinkAbrirFluxo("55", false, ""); },
         "admin/inbox?openFlux=55"},
        {"abrir fluxo com chave e embed", [](IPelunaroContract& p) { return p.LinkAbrirFluxo("55", true, "K1"); },
         "credentials/login?key=K1&sys=ZUJ&continueTo=%2Fadmin%2Finbox%3FopenFlux%3D55&embed=true"},
        {"enviar fluxo tipo 1 sem chave", [](IPelunaroContract& p) { return p.LinkEnviarFluxoTipo1("55", "9", false, ""); },
         "admin/inbox/send/55?type=1&folderId=9"},
        {"enviar fluxo tipo 1 com chave", [](IPelunaroContract& p) { return p.LinkEnviarFluxoTipo1("55", "9", false, "K1"); },
         "credentials/login?key=K1&sys=ZUJ&continueTo=%2Fadmin%2Finbox%2Fsend/%2F55%3Ftype=1%26folderId=9"},
        {"enviar fluxo tipo 0 sem chave, embed",
         [](IPelunaroContract& p) { return p.LinkEnviarFluxoTipo0("55", "9", true, ""); },
         "admin/inbox/send/55?type=0&folderId=9&embed=true"},
        {"enviar fluxo tipo 0 com chave", [](IPelunaroContract& p) { return p.LinkEnviarFluxoTipo0("55", "9", true, "K1"); },
         "credentials/login?key=K1&sys=ZUJ&continueTo=%2Fadmin%2Finbox%2Fsend/%2F55%3Ftype=0%26folderId=9&embed=true"},
        {"painel 0 sem chave", [](IPelunaroContract& p) { return p.LinkDashboard(0, "KWIM", "", false); },
         "admin/dashboard"},
        {"painel 0 com chave", [](IPelunaroContract& p) { return p.LinkDashboard(0, "KWIM", "K1", false); },
         "credentials/login?key=K1&sys=KWIM&continueTo=%2Fadmin%2Fdashboard"},
        {"painel 3 com chave e embed", [](IPelunaroContract& p) { return p.LinkDashboard(3, "KWIM", "K1", true); },
         "credentials/login?key=K1&sys=KWIM&continueTo=%2Fadmin%2Fdashboard%2F3&embed=true"},
        {"painel do gestor, sempre pela chave",
         [](IPelunaroContract& p) { return p.LinkDashboardGestor("KWIM", "", false); },
         "credentials/login?key=&sys=KWIM&continueTo=%2Fadmin%2Fdashboard-manager"},
        {"grupos de usuário", [](IPelunaroContract& p) { return p.LinkGruposUsuario("KWIM", "K1", true); },
         "credentials/login?key=K1&sys=KWIM&continueTo=%2Fadmin%2Fgrupos-usuario&embed=true"},
        {"usuários", [](IPelunaroContract& p) { return p.LinkUsuarios("KWIM", "K1", false); },
         "credentials/login?key=K1&sys=KWIM&continueTo=%2Fadmin%2Fusuarios"},
        {"gráficos", [](IPelunaroContract& p) { return p.LinkGraficos("KWIM", "K1", false); },
         "credentials/login?key=K1&sys=KWIM&continueTo=%2Fadmin%2Fgraficos"},
        {"e-mail", [](IPelunaroContract& p) { return p.LinkEmail("KWIM", "K1", true); },
         "credentials/login?key=K1&sys=KWIM&continueTo=%2Fadmin%2Femail&embed=true"},
        {"chave com o texto de outra marca", [](IPelunaroContract& p) { return p.LinkUsuarios("KWIM", "a:SYSb", false); },
         "credentials/login?key=a:SYSb&sys=KWIM&continueTo=%2Fadmin%2Fusuarios"},
        {"recuperar senha", [](IPelunaroContract& p) { return p.LinkRecuperarSenha(); }, "credentials/recover"},
        {"solicitar acesso", [](IPelunaroContract& p) { return p.LinkSolicitarAcesso(); },
         "credentials/solicitar-acesso?internal=S"},
    };
    for (const TCasoLink& c : casos) {
        // Names the row in the failure output, since every row fails at the same EXPECT below.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.link(*pelunaro), kWeb + c.esperado);
    }
    // Building a link is pure text work: after the whole table the server must have seen no
    // request.
    EXPECT_TRUE(servidor.Recebidas().empty());
}

TEST_F(PelunaroServiceLinks, CallbackPedidoSemUrlDeRetornoNaoEntra)
{
    // The last argument asks for a callback, but SetUp left the address empty, so no "&callback="
    // appears. It also shows embed added directly to the page address when there is no key.
    EXPECT_EQ(pelunaro->LinkEnviarDocumento(true, "", "12", true), kWeb + "admin/inbox/send?folderId=12&embed=true");
}

// ---------------------------------------------------------- anonymous access

TEST_F(PelunaroServiceAnonimo, EntraSemTokenENaoMarcaEnderecoSeguro)
{
    // Two companies are returned so that the test fixes which one counts: the first, whose
    // document is the expected result.
    servidor.Rota("GET", "/api/fluxo/empresas",
                  responde(200, R"({"data":[{"documento_pes":"18715383000140"},{"documento_pes":"1"}]})"));

    EXPECT_EQ(pelunaro->GetCNPJPrefeitura(), "18715383000140");

    // The anonymous login has to come before the data request.
    EXPECT_EQ(sequencia(servidor), QStringList({"GET /api/auth/anonymous", "GET /api/fluxo/empresas"}));
    // The configuration does hold a token at this point, so the missing header shows that the
    // anonymous route ignores it. The server's address is https, hence no "unsecure" anywhere in
    // the target.
    for (const auto& r : servidor.Recebidas()) {
        EXPECT_FALSE(r.TemCabecalho("Authorization")) << r.Caminho.constData();
        EXPECT_FALSE(r.Alvo.contains("unsecure")) << r.Alvo.constData();
    }
}

// On a plain-http address every request of the call, also those after the
// parameters were cleared, tells the service so.
TEST_F(PelunaroServiceAnonimo, EnderecoHttpLevaUnsecureEmTodasAsChamadas)
{
    // The HTTP configuration is also process-wide and is not covered by the fixture, so this test
    // saves and restores it itself.
    THttpConfiguracao antes = THttpConfiguracao::Atual();
    // Registered before the setting changes, so the old value returns even if the ASSERT below
    // leaves the test early.
    ScopeExit volta([antes] { THttpConfiguracao::Definir(antes); });
    THttpConfiguracao comHttp = antes;
    comHttp.PermiteHttp = true;
    THttpConfiguracao::Definir(comHttp);

    // A second server that speaks plain http. The fixture's own server stays up but receives
    // nothing here, because the API address is moved to this one.
    TestHttpsServer http(TestHttpsServer::TProtocolo::Http);
    // Fatal, since every later check depends on the scheme of this address.
    ASSERT_TRUE(http.UrlBase().startsWith("http://"));
    cfg.SetPelunaroApiUrl(http.UrlBase());
    http.Rota("GET", "/api/auth/anonymous", responde(200, "{}"));
    http.Rota("GET", "/api/fluxo/pessoas", responde(200, R"({"data":[{"id_pes":4}]})"));
    http.Rota("GET", "/api/auth/users", responde(200, R"({"data":[{"id_usr":9,"login_usr":"ana"}]})"));
    http.Rota("GET", "/api/auth/systems", responde(200, R"({"data":[{"id_sis":3}]})"));
    http.Rota("GET", "/api/auth/groups", responde(200, R"({"data":[{"id_grp":5}]})"));
    http.Rota("PUT", "/api/auth/users/9", responde(204, ""));

    // Two calls in a row on the same service object: the second must log in again and must not
    // inherit parameters from the first.
    pelunaro->ConsultarDocumento("12345678901");
    EXPECT_TRUE(pelunaro->AutorizarUsuario("KWIM", 9));

    // Three requests from ConsultarDocumento and four from AutorizarUsuario, each group opening
    // with its own anonymous login.
    EXPECT_EQ(sequencia(http), QStringList({"GET /api/auth/anonymous", "GET /api/fluxo/pessoas", "GET /api/auth/users",
                                            "GET /api/auth/anonymous", "GET /api/auth/systems", "GET /api/auth/groups",
                                            "PUT /api/auth/users/9"}));
    for (const auto& r : http.Recebidas()) {
        SCOPED_TRACE(r.Alvo.constData());
        // Holds for the login request itself as well as for the searches and the PUT.
        EXPECT_EQ(r.Param("unsecure"), "S");
        EXPECT_FALSE(r.TemCabecalho("Authorization"));
    }
    // Clearing the parameters drops the earlier condition.
    EXPECT_EQ(http.Recebidas("GET", "/api/auth/users").front().Query,
              (QList<QPair<QByteArray, QByteArray>>{{"unsecure", "S"}, {"fields", "id_pes_usr,eq,4;tipo_usr,eq,0"}}));
    // The PUT keeps the marker but not the "fields" condition of the group search that ran just
    // before it.
    EXPECT_EQ(http.Recebidas("PUT", "/api/auth/users/9").front().Query,
              (QList<QPair<QByteArray, QByteArray>>{{"unsecure", "S"}}));
}

// Each method names itself in the text raised when the anonymous login is refused, and
// ConsultarDocumento also appends the document. If the refusal carries an "error" text, that text
// is raised in its place, whichever method was called.
TEST_F(PelunaroServiceAnonimo, FalhaDoLoginAnonimoLevantaOTextoDeCadaMetodo)
{
    struct TCaso {
        const char* nome;
        std::function<void(IPelunaroContract&)> chamada;
        QString texto;
    };
    const std::vector<TCaso> casos = {
        {"GetCNPJPrefeitura", [](IPelunaroContract& p) { p.GetCNPJPrefeitura(); },
         "Erro ao fazer login anonymous [GetCNPJPrefeitura]."},
        {"IsUsuarioAutorizado", [](IPelunaroContract& p) { p.IsUsuarioAutorizado("KWIM", 8); },
         "Erro ao fazer login anonymous [IsUsuarioAutorizado]."},
        {"AutorizarUsuario", [](IPelunaroContract& p) { p.AutorizarUsuario("KWIM", 8); },
         "Erro ao fazer login anonymous [AutorizarUsuario]."},
        {"ConsultarDocumento", [](IPelunaroContract& p) { p.ConsultarDocumento("12345678901"); },
         "Erro ao fazer login anonymous [ConsultarDocumento] 12345678901"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty object gives the service no text to show, so its own message is expected.
        servidor.Rota("GET", "/api/auth/anonymous", responde(401, "{}"));
        EXPECT_EQ(mensagemDe([&] { c.chamada(*pelunaro); }), c.texto);
        servidor.Rota("GET", "/api/auth/anonymous", responde(401, R"({"error":"Acesso anônimo desligado"})"));
        EXPECT_EQ(mensagemDe([&] { c.chamada(*pelunaro); }), "Acesso anônimo desligado");
    }
    // Four methods with two refusals each make eight logins. Any larger number would mean a method
    // went on after being refused.
    EXPECT_EQ(servidor.Recebidas().size(), casos.size() * 2) << "nada depois do login anônimo";
}

// Once the anonymous login has succeeded, this method reports trouble as an empty string: both an
// empty list and a 500 with an "error" text give that result, where ConsultarDocumento would
// raise.
TEST_F(PelunaroServiceAnonimo, CNPJVazioQuandoNaoHaEmpresaOuAChamadaFalha)
{
    servidor.Rota("GET", "/api/fluxo/empresas", responde(200, R"({"data":[]})"));
    EXPECT_EQ(pelunaro->GetCNPJPrefeitura(), QString());
    servidor.Rota("GET", "/api/fluxo/empresas", responde(500, R"({"error":"falhou"})"));
    EXPECT_EQ(pelunaro->GetCNPJPrefeitura(), QString());
}

// ------------------------------------------------------------ person lookup

TEST_F(PelunaroServicePessoa, ConsultarDocumentoDevolveAPessoaComSeuUsuarioInterno)
{
    // The second person in the list must be ignored; the id 41 of the first one drives the next
    // request.
    servidor.Rota("GET", "/api/fluxo/pessoas",
                  responde(200, R"({"data":[{"id_pes":41,"tipo_pes":1,"documento_pes":"12345678901","nome_pes":"Ana Souza",)"
                                R"("status_pes":2},{"id_pes":42}]})"));
    // Again two entries, and the first supplies IdUsuario and Login.
    servidor.Rota("GET", "/api/auth/users", responde(200, R"({"data":[{"id_usr":900,"login_usr":"ana.souza"},{"id_usr":1}]})"));

    const TPelunaroPessoa p = pelunaro->ConsultarDocumento("12345678901");

    EXPECT_EQ(p.Id(), 41);
    EXPECT_EQ(p.Tipo(), 1);
    EXPECT_EQ(p.Documento(), "12345678901");
    EXPECT_EQ(p.Nome(), "Ana Souza");
    EXPECT_EQ(p.Status(), 2);
    EXPECT_EQ(p.IdUsuario(), 900);
    EXPECT_EQ(p.Login(), "ana.souza");
    EXPECT_EQ(unica("GET", "/api/fluxo/pessoas").Query,
              (QList<QPair<QByteArray, QByteArray>>{{"fields", "documento_pes,eq,12345678901"}}));
    // Shows the chaining of the two searches: the 41 read from the first answer becomes the
    // id_pes_usr condition of the second, joined by ";" with the condition on tipo_usr.
    EXPECT_EQ(unica("GET", "/api/auth/users").Query,
              (QList<QPair<QByteArray, QByteArray>>{{"fields", "id_pes_usr,eq,41;tipo_usr,eq,0"}}));
}

TEST_F(PelunaroServicePessoa, CadaFalhaDaConsultaTemSeuTexto)
{
    // The smallest person that lets the lookup go on to the users search; the rows that fail there
    // reuse it.
    const QByteArray pessoa = R"({"data":[{"id_pes":41}]})";
    struct TCaso {
        const char* nome;
        int statusPessoas;
        QByteArray pessoas;
        int statusUsuarios;
        QByteArray usuarios;
        QString texto;
    };
    // Each row fails at one step, in the order the steps run. The first four stop at the persons
    // search, so their users answer is never used; the last three pass it and fail at the users
    // search. None of the bodies has an "error" field, which would replace the expected text.
    const std::vector<TCaso> casos = {
        {"pessoas recusada", 500, "<html>erro</html>", 200, "", "Erro ao localizar pessoa pelo documento [ConsultarDocumento] "},
        {"pessoas sem data", 200, R"({"itens":[]})", 200, "", "Erro ao extrair pessoas [ConsultarDocumento] "},
        {"data que não é lista", 200, R"({"data":{"id_pes":41}})", 200, "", "Erro ao extrair pessoas [ConsultarDocumento] "},
        {"nenhuma pessoa", 200, R"({"data":[]})", 200, "",
         "Nenhuma pessoa localizada com o documento informado [ConsultarDocumento] "},
        {"usuários recusada", 200, pessoa, 404, "{}", "Erro ao localizar usuário pela pessoa [ConsultarDocumento] "},
        {"usuários sem data", 200, pessoa, 200, "{}", "Erro ao extrair usuários [ConsultarDocumento] "},
        {"nenhum usuário interno", 200, pessoa, 200, R"({"data":[]})",
         "Nenhum usuário interno localizado para a pessoa informada [ConsultarDocumento] "},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.Rota("GET", "/api/fluxo/pessoas", responde(c.statusPessoas, c.pessoas));
        servidor.Rota("GET", "/api/auth/users", responde(c.statusUsuarios, c.usuarios));
        // The texts in the table end in a space because the document is appended to them: "...
        // [ConsultarDocumento] 98765432100".
        EXPECT_EQ(mensagemDe([&] { pelunaro->ConsultarDocumento("98765432100"); }), c.texto + "98765432100");
    }
}

TEST_F(PelunaroServicePessoa, OErroDoServicoVemNoLugarDoTextoProprio)
{
    servidor.Rota("GET", "/api/fluxo/pessoas", responde(200, R"({"data":[{"id_pes":41}]})"));
    // The status is 200, yet the "error" field still wins over the text for an empty list. The
    // service therefore has to look for it in successful answers too.
    servidor.Rota("GET", "/api/auth/users", responde(200, R"({"data":[],"error":"Usuário sem vínculo interno"})"));
    EXPECT_EQ(mensagemDe([&] { pelunaro->ConsultarDocumento("98765432100"); }), "Usuário sem vínculo interno");

    // The same rule for a refused request, this time at the persons search.
    servidor.Rota("GET", "/api/fluxo/pessoas", responde(400, R"({"error":"Documento inválido"})"));
    EXPECT_EQ(mensagemDe([&] { pelunaro->ConsultarDocumento("x"); }), "Documento inválido");
}

// --------------------------------------------------------------- the login

class PelunaroServiceLoginChave : public PelunaroService {
protected:
    void SetUp() override
    {
        // The override hides the base version, so it has to be called: without it the API address,
        // the tokens and the anonymous route would not be set.
        PelunaroService::SetUp();
        // One path with two methods: POST trades user and password for a key, returned in
        // "bearer", and GET trades that key for the access and refresh tokens.
        servidor.Rota("POST", "/api/auth/login", responde(200, R"({"bearer":"chave-123"})"));
        servidor.Rota("GET", "/api/auth/login", responde(200, R"({"access":"A1","refresh":"R1"})"));
    }
};

// Follows the two-step login from start to end: the key request, the login with that key, then the
// returned token and the configuration that later calls will use.
TEST_F(PelunaroServiceLoginChave, GerarTokenPedeAChaveEEntraComElaPeloSistema)
{
    const TPelunaroToken t = pelunaro->GerarToken("ana", "s3nh@", "KWIM");

    EXPECT_EQ(sequencia(servidor), QStringList({"POST /api/auth/login", "GET /api/auth/login"}));
    const TRequisicaoRecebida chave = unica("POST", "/api/auth/login");
    EXPECT_EQ(corpoJson(chave), jsonDe(R"({"username":"ana","password":"s3nh@"})"));
    EXPECT_EQ(chave.Cabecalho("Authorization"), kTokenAtual.toUtf8()) << "o token, quando há um";

    const TRequisicaoRecebida login = unica("GET", "/api/auth/login");
    // The system travels in a header and is not part of the key request, whose body has just the
    // user name and password.
    EXPECT_EQ(login.Cabecalho("x-system"), "KWIM");
    // Walks all headers and does not ask for one by name, so that a request carrying both the held
    // token and the key would be noticed: the count would be 2. HTTP header names ignore case,
    // hence the comparison.
    int autorizacoes = 0;
    for (const auto& [nome, valor] : login.Cabecalhos)
        if (nome.compare("Authorization", Qt::CaseInsensitive) == 0) {
            ++autorizacoes;
            EXPECT_EQ(valor, "chave-123") << "a chave no lugar do token";
        }
    EXPECT_EQ(autorizacoes, 1);

    // The returned object has the bare values, while the configuration receives them with "Bearer
    // " in front: "A1" is stored as "Bearer A1", ready to be sent as a header.
    EXPECT_EQ(t.Access(), "A1");
    EXPECT_EQ(t.Refresh(), "R1");
    EXPECT_EQ(cfg.AccessToken(), "Bearer A1");
    EXPECT_EQ(cfg.RefreshToken(), "Bearer R1");
}

TEST_F(PelunaroServiceLoginChave, SemTokenAChaveEPedidaSemAutorizacao)
{
    // With no token held, the header must be absent altogether and not sent empty. Asking for a
    // key has to work in that state, since it is where a first login starts.
    cfg.SetAccessToken(QString());
    EXPECT_EQ(pelunaro->GerarChaveLogin("ana", "s3nh@"), "chave-123");
    EXPECT_FALSE(unica("POST", "/api/auth/login").TemCabecalho("Authorization"));
}

// A refused login leaves the held tokens, and no text shows the password.
TEST_F(PelunaroServiceLoginChave, LoginRecusadoNaoTrocaOsTokens)
{
    struct TCaso {
        const char* nome;
        int statusChave;
        QByteArray chave;
        int statusLogin;
        QByteArray login;
        QString texto;
    };
    // The first three rows fail while getting the key, so their login answer is not used; the
    // other three get the key "k" and fail at the login. A 200 without "access" counts as a
    // refusal, and its refresh value "R9" must not be stored on its own.
    const std::vector<TCaso> casos = {
        {"senha errada", 401, R"({"error":"Usuário ou senha inválidos"})", 200, "", "Usuário ou senha inválidos"},
        {"chave recusada sem texto", 500, "<html/>", 200, "", "Erro ao gerar a chave com usuário e senha."},
        {"resposta sem chave", 200, R"({"outra":"x"})", 200, "", "Erro ao gerar a chave com usuário e senha."},
        {"login recusado sem texto", 200, R"({"bearer":"k"})", 401, "{}",
         "Não foi possível fazer o login pelo componente do Pelunaro!"},
        {"login recusado com texto", 200, R"({"bearer":"k"})", 401, R"({"error":"Sistema não autorizado"})",
         "Sistema não autorizado"},
        {"login sem token de acesso", 200, R"({"bearer":"k"})", 200, R"({"refresh":"R9"})",
         "Não foi possível fazer o login pelo componente do Pelunaro!"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.Rota("POST", "/api/auth/login", responde(c.statusChave, c.chave));
        servidor.Rota("GET", "/api/auth/login", responde(c.statusLogin, c.login));
        const QString texto = mensagemDe([&] { pelunaro->GerarToken("ana", "s3nh@", "KWIM"); });
        EXPECT_EQ(texto, c.texto);
        EXPECT_FALSE(texto.contains("s3nh@"));
        // Both tokens are checked in every row, because a partial update would leave an access and
        // a refresh token from different logins.
        EXPECT_EQ(cfg.AccessToken(), kTokenAtual);
        EXPECT_EQ(cfg.RefreshToken(), kRefreshAtual);
    }
}

TEST_F(PelunaroServiceLoginChave, SenhaErradaNaoChegaAoLoginDoComponente)
{
    servidor.Rota("POST", "/api/auth/login", responde(401, R"({"error":"Usuário ou senha inválidos"})"));
    EXPECT_THROW(pelunaro->GerarToken("ana", "errada", "KWIM"), Exception);
    // The refusal of the key ends the sequence: the second step is registered and would answer
    // 200, but must not be requested.
    EXPECT_TRUE(servidor.Recebidas("GET", "/api/auth/login").empty());
}

TEST_F(PelunaroServiceLogin, NovaChaveDoUsuarioLogado)
{
    servidor.Rota("GET", "/api/auth/login/keys/new", responde(200, R"({"bearer":"nova-chave"})"));
    EXPECT_EQ(pelunaro->GerarChaveLoginToken(), "nova-chave");
    EXPECT_EQ(unica("GET", "/api/auth/login/keys/new").Cabecalho("Authorization"), kTokenAtual.toUtf8());

    // Unlike GerarChaveLogin, this method does not raise the server's "error" text; a refusal
    // gives an empty string.
    servidor.Rota("GET", "/api/auth/login/keys/new", responde(401, R"({"error":"expirado"})"));
    EXPECT_EQ(pelunaro->GerarChaveLoginToken(), QString());
}

// --------------------------------------------------- flows, with the token

TEST_F(PelunaroServiceFluxos, ContagemDeNaoLidos)
{
    servidor.Rota("GET", "/api/fluxo/inbox/unread", responde(200, R"({"count":7})"));
    EXPECT_EQ(pelunaro->GetQtdFluxoNaoLido(), 7);
    EXPECT_EQ(unica("GET", "/api/fluxo/inbox/unread").Cabecalho("Authorization"), kTokenAtual.toUtf8());

    // The body still says 7, so the 0 shows that the status is checked before the count is read.
    servidor.Rota("GET", "/api/fluxo/inbox/unread", responde(500, R"({"count":7})"));
    EXPECT_EQ(pelunaro->GetQtdFluxoNaoLido(), 0);
}

TEST_F(PelunaroServiceFluxos, GetFluxoDevolveACopiaDaResposta)
{
    servidor.Rota("GET", "/api/fluxo/fluxos/42", responde(200, R"({"id_fxo":42,"assunto":"Ofício"})"));
    const auto fluxo = pelunaro->GetFluxo(42);
    // Fatal, because the result is dereferenced on the next line.
    ASSERT_TRUE(fluxo);
    EXPECT_EQ(QJsonValue(*fluxo), jsonDe(R"({"id_fxo":42,"assunto":"Ofício"})"));
    EXPECT_EQ(unica("GET", "/api/fluxo/fluxos/42").Cabecalho("Authorization"), kTokenAtual.toUtf8());

    // No route is registered for 43, and the server answers 404. The result is then empty and no
    // exception is raised.
    EXPECT_FALSE(pelunaro->GetFluxo(43)) << "404";
}

TEST_F(PelunaroServiceFluxos, ListarFluxosPassaPaginaEFiltros)
{
    servidor.Rota("GET", "/api/fluxo/me/fluxos", responde(200, R"({"data":[{"id_fxo":1}],"total":1})"));
    // Covers two conditions and two value types. Each filter is sent as "field,operator,value",
    // with CONTENHA as "c" and IGUAL as "eq", and the number 2 written as text.
    const QList<TFilter> filtros = {TFilter::New("assunto_fxo", TCondicaoFiltro::CONTENHA, QStringLiteral("Notas")),
                                    TFilter::New("status_fxo", TCondicaoFiltro::IGUAL, 2)};

    // The first argument becomes "limit" and the second "offset".
    const auto lista = pelunaro->ListarFluxos(20, 40, filtros);

    ASSERT_TRUE(lista);
    EXPECT_EQ(QJsonValue(*lista), jsonDe(R"({"data":[{"id_fxo":1}],"total":1})"));
    const auto r = unica("GET", "/api/fluxo/me/fluxos");
    // The lists are compared in order, so the position of the parameters is part of the check.
    // "all-my-folders" is sent although the caller did not ask for it, and the filters share a
    // single "fields" value separated by ";".
    EXPECT_EQ(r.Query, (QList<QPair<QByteArray, QByteArray>>{{"limit", "20"},
                                                             {"all-my-folders", "S"},
                                                             {"offset", "40"},
                                                             {"fields", "assunto_fxo,c,Notas;status_fxo,eq,2"}}));
    EXPECT_EQ(r.Cabecalho("Authorization"), kTokenAtual.toUtf8());

    servidor.Rota("GET", "/api/fluxo/me/fluxos", responde(403, "{}"));
    EXPECT_FALSE(pelunaro->ListarFluxos(20, 0, {}));
}

TEST_F(PelunaroServiceFluxos, CriarFluxoEnviaOObjetoEDevolveOId)
{
    // The id arrives as a JSON string and must be returned as the number 99; the 201 status counts
    // as success.
    servidor.Rota("POST", "/api/fluxo/fluxos", responde(201, R"({"id_fxo":"99"})"));
    EXPECT_EQ(pelunaro->CriarFluxo(QJsonObject{{"assunto", "Ofício 1"}}), 99);
    const auto r = unica("POST", "/api/fluxo/fluxos");
    EXPECT_EQ(corpoJson(r), jsonDe(R"({"assunto":"Ofício 1"})"));
    EXPECT_EQ(r.Cabecalho("Authorization"), kTokenAtual.toUtf8());

    // A refusal gives 0 without raising, and the server's text does not reach the caller.
    servidor.Rota("POST", "/api/fluxo/fluxos", responde(400, R"({"error":"assunto vazio"})"));
    EXPECT_EQ(pelunaro->CriarFluxo(QJsonObject{}), 0);
}

TEST_F(PelunaroServiceFluxos, CriarTramite)
{
    // Both argument checks raise before anything is sent, which the empty record below confirms.
    // That is why they come before the first valid call.
    EXPECT_EQ(mensagemDe([&] { pelunaro->CriarTramite(std::nullopt, 15); }), "Trâmite não instanciado");
    EXPECT_EQ(mensagemDe([&] { pelunaro->CriarTramite(QJsonObject{{"id_prc", 0}}, 0); }),
              "Identificador de processo inválido");
    EXPECT_TRUE(servidor.Recebidas().empty());

    servidor.Rota("POST", "/api/fluxo/inbox/fluxos/15/tramites", responde(201, "{}"));
    // The process id given as argument goes into the path, and the object is sent as the body
    // unchanged.
    EXPECT_TRUE(pelunaro->CriarTramite(QJsonObject{{"id_prc", 15}, {"despacho", "Ciente"}}, 15));
    const auto r = unica("POST", "/api/fluxo/inbox/fluxos/15/tramites");
    EXPECT_EQ(corpoJson(r), jsonDe(R"({"id_prc":15,"despacho":"Ciente"})"));
    EXPECT_EQ(r.Cabecalho("Authorization"), kTokenAtual.toUtf8());

    // Once a request has been made, a refusal is reported as false; exceptions are kept for bad
    // arguments in this test.
    servidor.Rota("POST", "/api/fluxo/inbox/fluxos/15/tramites", responde(422, "{}"));
    EXPECT_FALSE(pelunaro->CriarTramite(QJsonObject{{"id_prc", 15}}, 15));
}

TEST_F(PelunaroServiceFluxos, PermiteEncaminhar)
{
    servidor.Rota("GET", "/api/fluxo/inbox/0/fluxos/31/permissoes", responde(200, R"({"permite_encaminhar":true})"));
    EXPECT_TRUE(pelunaro->PermiteEncaminhar("31"));
    EXPECT_EQ(unica("GET", "/api/fluxo/inbox/0/fluxos/31/permissoes").Cabecalho("Authorization"), kTokenAtual.toUtf8());

    // The same route now denies the permission with a 200, so the result has to come from the
    // field and not from the status alone.
    servidor.Rota("GET", "/api/fluxo/inbox/0/fluxos/31/permissoes", responde(200, R"({"permite_encaminhar":false})"));
    EXPECT_FALSE(pelunaro->PermiteEncaminhar("31"));
    EXPECT_FALSE(pelunaro->PermiteEncaminhar("32")) << "404";
}

TEST_F(PelunaroServiceFluxos, SoAFalhaDeNomeDoServidorViraFalso)
{
    // The ".invalid" domain is reserved and never resolves, so the lookup fails without depending
    // on a real host.
    cfg.SetPelunaroApiUrl(QStringLiteral("https://servidor-fluxo.invalid/"));
    EXPECT_FALSE(pelunaro->PermiteEncaminhar("31"));

    int porta = 0;
    {
        // Opens a server just to obtain a port, then closes it at the end of the block. A
        // connection to that port then fails although the address needs no name lookup, and this
        // kind of failure must be raised.
        TestHttpsServer fechado;
        porta = fechado.Porta();
    }
    cfg.SetPelunaroApiUrl(QStringLiteral("https://127.0.0.1:%1/").arg(porta));
    EXPECT_THROW(pelunaro->PermiteEncaminhar("31"), EHttpTransporte);
}

TEST_F(PelunaroServiceFluxos, TransporteFalhoPassaAoChamador)
{
    int porta = 0;
    {
        TestHttpsServer fechado;
        porta = fechado.Porta();
    }
    cfg.SetPelunaroApiUrl(QStringLiteral("https://127.0.0.1:%1/").arg(porta));
    // A 500 answer gives 0 here, but the lack of any answer raises, so callers can tell the two
    // apart.
    EXPECT_THROW(pelunaro->GetQtdFluxoNaoLido(), EHttpTransporte);
    // Fails as early as the anonymous login, and the transport exception comes through as it is,
    // not replaced by the text of that step.
    EXPECT_THROW(pelunaro->ConsultarDocumento("1"), EHttpTransporte);
}

// The photo's file id travels in the payload of the access token.
TEST_F(PelunaroServiceFluxos, FotoDoUsuario)
{
    // The middle part of a JWT is base64url without padding, so the payload is encoded that way.
    // Its id_photo of 77 is the number in the download path below.
    const QByteArray payload =
        QByteArray(R"({"sub":"ana","id_photo":77})").toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QString token = QStringLiteral("Bearer eyJhbGciOiJIUzI1NiJ9.") + QString::fromLatin1(payload) + ".assinatura";
    cfg.SetAccessToken(token);
    servidor.Rota("GET", "/api/files/arquivos/77/download", [](const TRequisicaoRecebida&) {
        // The length is given because the data contains a zero byte; built from the literal alone,
        // the array would end after four bytes and the last two would be lost.
        return TRespostaTeste::Texto(200, QByteArray("\x89PNG\0\1", 6), "image/png");
    });

    // A known content that makes it visible whether the method writes to its output argument.
    QByteArray foto = "antes";
    EXPECT_TRUE(pelunaro->DownloadFotoUsuario(foto));
    EXPECT_EQ(foto, QByteArray("\x89PNG\0\1", 6));
    EXPECT_EQ(unica("GET", "/api/files/arquivos/77/download").Cabecalho("Authorization"), token.toUtf8());

    // A 200 with no bytes counts as no photo: the result is false and the caller's array keeps its
    // earlier content, just as with the 404 further down.
    servidor.Rota("GET", "/api/files/arquivos/77/download",
                  [](const TRequisicaoRecebida&) { return TRespostaTeste::Texto(200, "", "image/png"); });
    foto = "antes";
    EXPECT_FALSE(pelunaro->DownloadFotoUsuario(foto)) << "nenhum byte";
    EXPECT_EQ(foto, "antes");

    servidor.Rota("GET", "/api/files/arquivos/77/download", responde(404, R"({"error":"sem foto"})"));
    EXPECT_FALSE(pelunaro->DownloadFotoUsuario(foto));
    EXPECT_EQ(foto, "antes");
}

TEST_F(PelunaroServiceFluxos, TokenSemFotoNaoPedeNada)
{
    QByteArray foto;
    // Three ways of having no photo id: no token at all, a token without the dotted parts, and one
    // whose payload is readable but lacks id_photo. Each must give false without a request.
    for (const QString& token : {QString(), QStringLiteral("Bearer opaco"),
                                 QStringLiteral("Bearer a.") + QString::fromLatin1(QByteArray(R"({"sub":"ana"})").toBase64())
                                     + QStringLiteral(".b")}) {
        SCOPED_TRACE(token.toStdString());
        cfg.SetAccessToken(token);
        EXPECT_FALSE(pelunaro->DownloadFotoUsuario(foto));
    }
    EXPECT_TRUE(servidor.Recebidas().empty());
}

// ---------------------------------------------------- users and their groups

TEST_F(PelunaroServiceUsuarios, AlterarSenhaSoComStatus204)
{
    struct TCaso {
        int status;
        bool esperado;
    };
    // The 200 row matters most: it is a success status, yet the password change counts as done
    // just with 204.
    for (const TCaso c : {TCaso{204, true}, TCaso{200, false}, TCaso{400, false}}) {
        SCOPED_TRACE(c.status);
        // Every round uses the same path and unica expects exactly one request, so the record is
        // emptied first.
        servidor.LimparRecebidas();
        servidor.Rota("PUT", "/api/auth/users/8", responde(c.status, ""));
        EXPECT_EQ(pelunaro->AlterarSenha("nova-senha", 8), c.esperado);
        const auto r = unica("PUT", "/api/auth/users/8");
        // The user id appears in the path and not in the body, which holds just the new password.
        EXPECT_EQ(corpoJson(r), jsonDe(R"({"senha_usr":"nova-senha"})"));
        EXPECT_EQ(r.Cabecalho("Authorization"), kTokenAtual.toUtf8());
    }
}

TEST_F(PelunaroServiceUsuarios, UsuarioAutorizadoQuandoHaSistemasNaResposta)
{
    struct TCaso {
        const char* nome;
        int status;
        QByteArray resposta;
        bool esperado;
    };
    // The list is accepted both at the root and under "data". The third row has no sigla_sis and
    // still gives true, so the result depends on the list not being empty; selecting the system is
    // left to the "fields" condition sent with the request. The last row shows that a refused
    // status outweighs a filled list.
    const std::vector<TCaso> casos = {
        {"lista com o sistema", 200, R"([{"id_sis":3,"sigla_sis":"KWIM"}])", true},
        {"lista vazia", 200, "[]", false},
        {"lista em data", 200, R"({"data":[{"id_sis":3}]})", true},
        {"recusada", 500, R"([{"id_sis":3}])", false},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.LimparRecebidas();
        servidor.Rota("GET", "/api/auth/users/8/authorized-systems", responde(c.status, c.resposta));
        EXPECT_EQ(pelunaro->IsUsuarioAutorizado("KWIM", 8), c.esperado);
        // Each round logs in again; an earlier anonymous login is not reused.
        EXPECT_EQ(sequencia(servidor), QStringList({"GET /api/auth/anonymous", "GET /api/auth/users/8/authorized-systems"}));
        const auto r = unica("GET", "/api/auth/users/8/authorized-systems");
        EXPECT_EQ(r.Param("fields"), "sigla_sis,eq,KWIM");
        EXPECT_FALSE(r.TemCabecalho("Authorization"));
    }
}

// Sets up data in which picking the wrong entry would show: system 3 comes first of two, group 5
// first of two, and user 8 has membership 11 in group 4 plus 12 and 13 in group 5.
class PelunaroServiceGrupos : public PelunaroService {
protected:
    void SetUp() override
    {
        PelunaroService::SetUp();
        servidor.Rota("GET", "/api/auth/systems", responde(200, R"({"data":[{"id_sis":3,"sigla_sis":"KWIM"},{"id_sis":4}]})"));
        servidor.Rota("GET", "/api/auth/groups", responde(200, R"({"data":[{"id_grp":5},{"id_grp":6}]})"));
        servidor.Rota("PUT", "/api/auth/users/8", responde(204, ""));
        // Ids come as text in the first membership and as numbers in the others, so both forms
        // have to be read when looking for the group.
        servidor.Rota("GET", "/api/auth/users/8",
                      responde(200, R"({"id_usr":8,"grupos":[{"id_gru":"11","id_grp_gru":"4"},{"id_gru":12,"id_grp_gru":5},)"
                                    R"({"id_gru":13,"id_grp_gru":5}]})"));
    }

    // Checks the two searches shared by granting and withdrawing access: the system is found by
    // its sigla, and its id 3 then filters the groups. Call it after a single service call, since
    // unica rejects repeated requests.
    void esperaBuscas()
    {
        EXPECT_EQ(unica("GET", "/api/auth/systems").Query,
                  (QList<QPair<QByteArray, QByteArray>>{{"fields", "sigla_sis,eq,KWIM"}}));
        EXPECT_EQ(unica("GET", "/api/auth/groups").Query,
                  (QList<QPair<QByteArray, QByteArray>>{{"fields", "id_sis_grp,eq,3"}}));
    }
};

TEST_F(PelunaroServiceGrupos, AutorizarIncluiNoPrimeiroGrupoDoSistema)
{
    EXPECT_TRUE(pelunaro->AutorizarUsuario("KWIM", 8));

    EXPECT_EQ(sequencia(servidor), QStringList({"GET /api/auth/anonymous", "GET /api/auth/systems", "GET /api/auth/groups",
                                                "PUT /api/auth/users/8"}));
    esperaBuscas();
    const auto put = unica("PUT", "/api/auth/users/8");
    // Group 5 is the first one found for the system. It is sent as text and marked INSERTED, and
    // the memberships the user already has are not included.
    EXPECT_EQ(corpoJson(put), jsonDe(R"({"grupos":[{"id_grp_gru":"5","object_state":"INSERTED"}]})"));
    // The "fields" condition of the group search must be gone by the time the PUT is sent.
    EXPECT_TRUE(put.Query.isEmpty());
    for (const auto& r : servidor.Recebidas())
        EXPECT_FALSE(r.TemCabecalho("Authorization")) << r.Caminho.constData();

    // A refused PUT gives false; it does not raise, unlike a search that finds nothing.
    servidor.Rota("PUT", "/api/auth/users/8", responde(400, "{}"));
    EXPECT_FALSE(pelunaro->AutorizarUsuario("KWIM", 8));
}

TEST_F(PelunaroServiceGrupos, DesautorizarRetiraAParticipacaoDoGrupo)
{
    EXPECT_TRUE(pelunaro->DesautorizarUsuario("KWIM", 8));

    // Withdrawing access uses the held token and has no anonymous login. It needs one request more
    // than granting, to read the user's memberships and find the id of the one to remove.
    EXPECT_EQ(sequencia(servidor), QStringList({"GET /api/auth/systems", "GET /api/auth/groups", "GET /api/auth/users/8",
                                                "PUT /api/auth/users/8"}));
    esperaBuscas();
    EXPECT_TRUE(unica("GET", "/api/auth/users/8").Query.isEmpty());
    const auto put = unica("PUT", "/api/auth/users/8");
    // The id sent is that of the membership, not of the group: group 5 matches 12 first, so 12 is
    // marked DELETED and 13 is left alone.
    EXPECT_EQ(corpoJson(put), jsonDe(R"({"grupos":[{"id_gru":"12","object_state":"DELETED"}]})"));
    EXPECT_TRUE(put.Query.isEmpty());
    for (const auto& r : servidor.Recebidas())
        EXPECT_EQ(r.Cabecalho("Authorization"), kTokenAtual.toUtf8()) << r.Caminho.constData();
}

TEST_F(PelunaroServiceGrupos, ForaDoGrupoNadaEEnviado)
{
    // The searches still lead to group 5, but the user belongs to group 4 alone, so there is
    // nothing to remove: the result is false and no PUT is sent.
    servidor.Rota("GET", "/api/auth/users/8", responde(200, R"({"id_usr":8,"grupos":[{"id_gru":11,"id_grp_gru":4}]})"));
    EXPECT_FALSE(pelunaro->DesautorizarUsuario("KWIM", 8));
    EXPECT_TRUE(servidor.Recebidas("PUT", "/api/auth/users/8").empty());
}

TEST_F(PelunaroServiceGrupos, BuscasSemResultadoLevantamEBuscasRecusadasDaoFalso)
{
    struct TCaso {
        const char* nome;
        int statusSistemas;
        QByteArray sistemas;
        int statusGrupos;
        QByteArray grupos;
        QString texto; // empty: false without raising
    };
    // An empty list raises a text naming the system, while a refused search or an answer without a
    // list gives false. The refused rows carry an empty list on purpose: if the status were not
    // checked first, they would raise.
    const std::vector<TCaso> casos = {
        {"nenhum sistema", 200, R"({"data":[]})", 200, R"({"data":[{"id_grp":5}]})",
         "Nenhum sistema cadastrado com a sigla KWIM"},
        {"nenhum grupo", 200, R"({"data":[{"id_sis":3}]})", 200, R"({"data":[]})",
         "Nenhum grupo de usuário cadastrado para o sistema KWIM"},
        {"sistemas recusada", 500, R"({"data":[]})", 200, R"({"data":[{"id_grp":5}]})", ""},
        {"grupos recusada", 200, R"({"data":[{"id_sis":3}]})", 500, R"({"data":[]})", ""},
        {"sistemas sem lista", 200, R"({"total":0})", 200, R"({"data":[{"id_grp":5}]})", ""},
    };
    using TChamada = bool (IPelunaroContract::*)(const QString&, qint64);
    // Both methods share a signature, so a pointer to member runs the same table over each and
    // shows that they treat failed searches alike.
    for (const TChamada chamada : {&IPelunaroContract::AutorizarUsuario, &IPelunaroContract::DesautorizarUsuario}) {
        for (const TCaso& c : casos) {
            SCOPED_TRACE(c.nome);
            servidor.Rota("GET", "/api/auth/systems", responde(c.statusSistemas, c.sistemas));
            servidor.Rota("GET", "/api/auth/groups", responde(c.statusGrupos, c.grupos));
            if (c.texto.isEmpty())
                EXPECT_FALSE(((*pelunaro).*chamada)("KWIM", 8));
            else
                EXPECT_EQ(mensagemDe([&] { ((*pelunaro).*chamada)("KWIM", 8); }), c.texto);
        }
    }
    // The record is not cleared between rounds, so this covers all ten runs. Both routes are
    // registered by the fixture, and no failed search may lead to reading or changing the user.
    EXPECT_TRUE(servidor.Recebidas("PUT", "/api/auth/users/8").empty());
    EXPECT_TRUE(servidor.Recebidas("GET", "/api/auth/users/8").empty());
}

} // namespace PelunaroServiceTest_
