#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "log/TGoogleAnalytics.h"
#include "platform/base/Exception.h"
#include "platform/ini/TIniFile.h"
#include "platform/http/THttpClient.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/Scopes.h"
#include "platform/testkit/TestHttpsServer.h"

#include <QUrl>
#include <condition_variable>
#include <gtest/gtest.h>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace AnalyticsTest_ {

struct Requisicao {
    std::string caminho;
    std::vector<std::pair<QString, QString>> parametros; // in the order sent, decoded
    QList<QPair<QByteArray, QByteArray>> cabecalhos;

    QString valor(const QString& nome) const
    {
        for (const auto& [n, v] : parametros)
            if (n == nome)
                return v;
        return QStringLiteral("<ausente>");
    }
    bool tem(const QString& nome) const { return valor(nome) != QStringLiteral("<ausente>"); }
    QStringList nomes() const
    {
        QStringList n;
        for (const auto& p : parametros)
            n << p.first;
        return n;
    }
    std::string cabecalho(const char* nome) const
    {
        for (const auto& [n, v] : cabecalhos)
            if (n.compare(nome, Qt::CaseInsensitive) == 0)
                return v.toStdString();
        return "<ausente>";
    }
};

// The collection endpoint on 127.0.0.1 (https unless asked otherwise),
// recording every request it gets. While `segura` is set, each answer waits
// until the test lets it go.
class ColetorLocal {
public:
    explicit ColetorLocal(TestHttpsServer::TProtocolo protocolo = TestHttpsServer::TProtocolo::Https)
        : m_servidor(protocolo)
    {
        m_servidor.Rota("GET", QStringLiteral("/g/collect"), [this](const TRequisicaoRecebida& req) {
            Requisicao r;
            r.caminho = req.Caminho.toStdString();
            r.cabecalhos = req.Cabecalhos;
            for (const auto& [nome, valor] : req.Query)
                r.parametros.emplace_back(QString::fromUtf8(nome), QString::fromUtf8(valor));
            std::unique_lock g(m_m);
            m_recebidas.push_back(std::move(r));
            m_cv.notify_all();
            m_cv.wait(g, [this] { return !m_segura; });
            return TRespostaTeste::Texto(204, QByteArray());
        });
    }
    ~ColetorLocal() { solta(); }
    QString Endereco() const { return m_servidor.UrlBase(); }

    void segura()
    {
        std::lock_guard g(m_m);
        m_segura = true;
    }
    void solta()
    {
        {
            std::lock_guard g(m_m);
            m_segura = false;
        }
        m_cv.notify_all();
    }
    // Waits for the n-th request (a generous limit, so a broken client fails
    // instead of hanging the run).
    bool aguarda(size_t n)
    {
        std::unique_lock g(m_m);
        return m_cv.wait_for(g, std::chrono::seconds(20), [&] { return m_recebidas.size() >= n; });
    }
    std::vector<Requisicao> recebidas()
    {
        std::lock_guard g(m_m);
        return m_recebidas;
    }

private:
    std::mutex m_m;
    std::condition_variable m_cv;
    std::vector<Requisicao> m_recebidas;
    bool m_segura = false;
    TestHttpsServer m_servidor; // last: it stops before the members its handler uses go
};

// A port of 127.0.0.1 where connections are taken by the system and never
// answered: whether any client came at all is seen afterwards.
class PortaMuda {
public:
    PortaMuda()
    {
        m_s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (::bind(m_s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(m_s, 8) == 0
            && ::getsockname(m_s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            m_porta = ntohs(a.sin_port);
    }
    ~PortaMuda() { ::close(m_s); }
    int Porta() const { return m_porta; }
    bool AlguemConectou() const
    {
        const int c = ::accept(m_s, nullptr, nullptr);
        if (c >= 0)
            ::close(c);
        return c >= 0;
    }

private:
    int m_s = -1;
    int m_porta = -1;
};

// A port of 127.0.0.1 that was free a moment ago and where nothing listens.
int portaSemServidor()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int porta = -1;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        porta = ntohs(a.sin_port);
    ::close(s);
    return porta;
}

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() : inst(QStringLiteral("2026"), false)
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (CLNT1, CID, EST, MEXER) VALUES "
                                                 "('PREFEITURA MUNICIPAL', 'São Carlos', 'SP', '2026')")});
        inst.CriaDM();
        TDM::TSessao s;
        s.Codigo = QStringLiteral("12");
        s.Login = QStringLiteral("MARIA");
        DM->setSessao(s);
        configura(QStringLiteral("S"), coletor.Endereco(), QStringLiteral("G-ABC123XYZ9"));
    }
    ~AnalyticsTest() override
    {
        if (auto c = cliente())
            c->AguardaEnvios(std::chrono::seconds(30));
        coletor.solta();
        Finaliza_GoogleAnalytics();
    }

    void configura(const QString& ativo, const QString& endereco, const QString& id)
    {
        TIniFile ini(inst.PastaPrograma() + QStringLiteral("GAVRO.INI"));
        ini.WriteString(QStringLiteral("ANALYTICS"), QStringLiteral("Ativo"), ativo);
        ini.WriteString(QStringLiteral("ANALYTICS"), QStringLiteral("Endereco"), endereco);
        ini.WriteString(QStringLiteral("ANALYTICS"), QStringLiteral("IdMedicao"), id);
    }
    void login(const QString& l)
    {
        TDM::TSessao s = DM->Sessao();
        s.Login = l;
        DM->setSessao(s);
    }
    static std::shared_ptr<TGoogleAnalytics> cliente()
    {
        return std::dynamic_pointer_cast<TGoogleAnalytics>(GetGoogleAnalytics());
    }
    // Every hit queued so far has ended.
    static void terminaEnvios() { ASSERT_TRUE(cliente()->AguardaEnvios(std::chrono::seconds(30))); }
    Requisicao unica()
    {
        terminaEnvios();
        const auto r = coletor.recebidas();
        EXPECT_EQ(r.size(), 1u);
        return r.empty() ? Requisicao{} : r.front();
    }
    QString kwimIni(const QString& chave)
    {
        return TIniFile(inst.PastaPrograma() + QStringLiteral("KWIM.INI"))
            .ReadString(QStringLiteral("analytics"), chave, QStringLiteral("<ausente>"));
    }

    ColetorLocal coletor;
    TestInstalacao inst;
};


TEST_F(AnalyticsTest, PageViewOfAWindowBeingShown)
{
    Registra_Visualizacao_Pagina(QStringLiteral("TFrmEntidade"));
    const Requisicao r = unica();
    auto c = cliente();

    EXPECT_EQ(r.caminho, "/g/collect");
    EXPECT_EQ(r.nomes(), (QStringList{"v",    "tid", "cid", "uid", "ul",  "sr",  "uap", "uapv", "uapa",
                                      "an",   "ds",  "geoid", "de", "sd", "gtm", "uaw", "_s",   "sid",
                                      "sct",  "seg", "_ee", "_ss", "en",  "dl",  "dt"}));
    const std::vector<std::pair<const char*, QString>> esperados = {
        {"v", QStringLiteral("2")},
        {"tid", QStringLiteral("G-ABC123XYZ9")},
        {"cid", c->ClienteID()},
        {"uid", QStringLiteral("MARIA")},
        {"ul", QStringLiteral("pt-br")},
        {"sr", c->ScreenResolution()},
        {"uap", c->SystemPlatform()},
        {"an", QStringLiteral("GAVRO 8.0.0.1")},
        {"ds", QStringLiteral("app")},
        {"geoid", QStringLiteral("São Carlos,SP,Brasil")},
        {"de", QStringLiteral("UTF-8")},
        {"gtm", QStringLiteral("2oeb90")},
        {"uaw", QStringLiteral("0")},
        {"_s", QStringLiteral("1")},
        {"sid", c->SessionID()},
        {"sct", QStringLiteral("1")},
        {"seg", QStringLiteral("1")},
        {"_ee", QStringLiteral("1")},
        {"_ss", QStringLiteral("1")},
        {"en", QStringLiteral("page_view")},
        {"dl", QStringLiteral("TFrmEntidade")},
        {"dt", QStringLiteral("TFrmEntidade")},
    };
    for (const auto& [nome, valor] : esperados) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(r.valor(QLatin1String(nome)), valor);
    }
    EXPECT_TRUE(r.valor(QStringLiteral("sd")).endsWith(QStringLiteral("-bits")));
    EXPECT_FALSE(c->ScreenResolution().isEmpty());

    const std::vector<std::pair<const char*, std::string>> cabecalhos = {
        {"authority", "127.0.0.1"},
        {"accept", "*/*"},
        {"accept-language", "pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7"},
        {"content-length", "0"},
        {"sec-ch-ua", "\"GAVRO\";v=\"8.0.0.1\""},
        {"sec-ch-ua-mobile", "?0"},
        {"sec-ch-ua-platform", "\"Windows\""},
        {"sec-fetch-mode", "no-cors"},
        {"sec-fetch-site", "cross-site"},
    };
    for (const auto& [nome, valor] : cabecalhos) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(r.cabecalho(nome), valor);
    }
}

TEST_F(AnalyticsTest, EventWithTheCallersPairsAndTheRunsSequence)
{
    auto ga = GetGoogleAnalytics();
    ga->PageView(QStringLiteral("TFRM_PRINCIPAL"), QString());
    ASSERT_TRUE(coletor.aguarda(1));
    {
        QStringList pares{QStringLiteral("arquivo=EMP.CSV"), QStringLiteral("linhas=10")};
        ga->Event(QStringLiteral("gerou_pacote"), pares);
    } // the caller's list is gone before the hit runs
    ASSERT_TRUE(coletor.aguarda(2));
    terminaEnvios();
    const auto r = coletor.recebidas();
    ASSERT_EQ(r.size(), 2u);

    EXPECT_FALSE(r[0].tem(QStringLiteral("dt"))); // an empty title is left out
    EXPECT_EQ(r[0].valor(QStringLiteral("seg")), QStringLiteral("1"));
    EXPECT_EQ(r[1].valor(QStringLiteral("seg")), QStringLiteral("2"));
    EXPECT_EQ(r[1].valor(QStringLiteral("sid")), r[0].valor(QStringLiteral("sid")));
    EXPECT_EQ(r[1].nomes().mid(22), (QStringList{"en", "ep.arquivo", "ep.linhas"}));
    EXPECT_EQ(r[1].valor(QStringLiteral("en")), QStringLiteral("gerou_pacote"));
    EXPECT_EQ(r[1].valor(QStringLiteral("ep.arquivo")), QStringLiteral("EMP.CSV"));
    EXPECT_EQ(r[1].valor(QStringLiteral("ep.linhas")), QStringLiteral("10"));
}

TEST_F(AnalyticsTest, TheOtherHitsCarryTheirOwnKeys)
{
    struct Caso {
        const char* nome;
        std::function<void(IGoogleAnalytics&)> envia;
        QStringList chaves; // after the common ones
        std::vector<std::pair<const char*, QString>> valores;
    };
    const std::vector<Caso> casos = {
        {"exception", [](IGoogleAnalytics& g) { g.Exception(QStringLiteral("Falha & erro"), true); },
         {"en", "ep.description", "ep.fatal"},
         {{"en", QStringLiteral("error")}, {"ep.description", QStringLiteral("Falha & erro")}, {"ep.fatal", "-1"}}},
        {"non-fatal exception", [](IGoogleAnalytics& g) { g.Exception(QStringLiteral("Aviso"), false); },
         {"en", "ep.description", "ep.fatal"}, {{"ep.fatal", QStringLiteral("0")}}},
        {"screen view", [](IGoogleAnalytics& g) { g.ScreenView(QStringLiteral("Geração 2026")); },
         {"en", "ep.app_name", "ep.screen_name"},
         {{"en", QStringLiteral("screen_view")}, {"ep.app_name", "GAVRO"}, {"ep.screen_name", "Geração 2026"}}},
        {"form open", [](IGoogleAnalytics& g) { g.FormOpen(QStringLiteral("TFrmAnexos")); }, {"en", "dl"},
         {{"en", QStringLiteral("page_view")}, {"dl", QStringLiteral("TFrmAnexos")}}},
        {"first visit", [](IGoogleAnalytics& g) { g.FirstVisit(QStringLiteral("A"), QStringLiteral("B=C")); },
         {"en", "dl", "dt"}, {{"en", QStringLiteral("first_visit")}, {"dt", QStringLiteral("B=C")}}},
        {"session end", [](IGoogleAnalytics& g) { g.EndSession(); }, {"en"},
         {{"en", QStringLiteral("session_end")}}},
    };
    size_t n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.envia(*GetGoogleAnalytics());
        ASSERT_TRUE(coletor.aguarda(++n));
        const Requisicao r = coletor.recebidas().back();
        EXPECT_EQ(r.nomes().mid(22), c.chaves);
        for (const auto& [nome, valor] : c.valores)
            EXPECT_EQ(r.valor(QLatin1String(nome)), valor) << nome;
    }
    EXPECT_EQ(cliente()->LastHitTime(), 0); // after the session's end
}

TEST_F(AnalyticsTest, SessionStartSendsTheLocationAndLoginThenTheFirstVisitOnce)
{
    auto c = cliente();
    ASSERT_TRUE(c->FirstVisitDue()); // KWIM.INI had no first_open
    c->StartSession(QStringLiteral("TFRM_PRINCIPAL"), QStringLiteral("Principal"));
    ASSERT_TRUE(coletor.aguarda(2));
    terminaEnvios();
    EXPECT_FALSE(c->FirstVisitDue());
    auto r = coletor.recebidas();
    ASSERT_EQ(r.size(), 2u);
    if (r[0].valor(QStringLiteral("en")) != QStringLiteral("session_start"))
        std::swap(r[0], r[1]);
    EXPECT_EQ(r[0].valor(QStringLiteral("en")), QStringLiteral("session_start"));
    EXPECT_EQ(r[0].nomes().mid(22), (QStringList{"en", "ep.user_city", "ep.user_region", "ep.user_country",
                                                 "ep.app_version", "ep.user_login"}));
    EXPECT_EQ(r[0].valor(QStringLiteral("ep.user_city")), QStringLiteral("São Carlos"));
    EXPECT_EQ(r[0].valor(QStringLiteral("ep.user_region")), QStringLiteral("SP"));
    EXPECT_EQ(r[0].valor(QStringLiteral("ep.user_country")), QStringLiteral("Brasil"));
    EXPECT_EQ(r[0].valor(QStringLiteral("ep.app_version")), QStringLiteral("8.0.0.1"));
    EXPECT_EQ(r[0].valor(QStringLiteral("ep.user_login")), QStringLiteral("MARIA"));
    EXPECT_EQ(r[1].valor(QStringLiteral("en")), QStringLiteral("first_visit"));
    EXPECT_EQ(r[1].valor(QStringLiteral("dt")), QStringLiteral("Principal"));

    c->StartSession(QStringLiteral("TFRM_PRINCIPAL"), QStringLiteral("Principal"));
    ASSERT_TRUE(coletor.aguarda(3));
    terminaEnvios();
    EXPECT_EQ(coletor.recebidas().size(), 3u);
}

TEST_F(AnalyticsTest, TextsThatLookLikeSyntaxArriveAsSent)
{
    const QString titulo = QStringLiteral("Contas & Cia = 100% #1 São João?");
    GetGoogleAnalytics()->PageView(QStringLiteral("TFrm&x=1"), titulo);
    const Requisicao r = unica();
    EXPECT_EQ(r.valor(QStringLiteral("dt")), titulo);
    EXPECT_EQ(r.valor(QStringLiteral("dl")), QStringLiteral("TFrm&x=1"));
    EXPECT_FALSE(r.tem(QStringLiteral("x")));
}

TEST_F(AnalyticsTest, NothingLeavesTheMachineWithoutAnalyticsOrForMasterOrWithoutALogin)
{
    struct Caso {
        const char* nome;
        QString ativo;
        QString login;
    };
    const std::vector<Caso> casos = {
        {"analytics off", QStringLiteral("N"), QStringLiteral("MARIA")},
        {"MASTER", QStringLiteral("S"), QStringLiteral("MASTER")},
        {"MASTER with blanks", QStringLiteral("S"), QStringLiteral("  MASTER ")},
        {"no login", QStringLiteral("S"), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Finaliza_GoogleAnalytics();
        configura(c.ativo, coletor.Endereco(), QStringLiteral("G-ABC123XYZ9"));
        login(c.login);
        auto ga = cliente();
        ga->PageView(QStringLiteral("TFrmEntidade"), QStringLiteral("TFrmEntidade"));
        ga->Event(QStringLiteral("evento"), {QStringLiteral("a=1")});
        terminaEnvios();
        EXPECT_EQ(ga->HitCount(), 2u); // prepared all the same
        EXPECT_TRUE(coletor.recebidas().empty());
    }
    // Off, the window hook does not even make the client: one made without a
    // property ID would raise. Nothing reaches the collector.
    Finaliza_GoogleAnalytics();
    configura(QStringLiteral("N"), coletor.Endereco(), QString());
    EXPECT_NO_THROW(Registra_Visualizacao_Pagina(QStringLiteral("TFrmEntidade")));
    EXPECT_TRUE(coletor.recebidas().empty());
}

TEST_F(AnalyticsTest, AnEndpointThatDoesNotAnswerNeitherReceivesNorHoldsTheCaller)
{
    const int fechada = portaSemServidor();
    Finaliza_GoogleAnalytics();
    configura(QStringLiteral("S"), QStringLiteral("https://127.0.0.1:%1").arg(fechada), QStringLiteral("G-ABC123XYZ9"));
    auto ga = cliente();
    ga->PageView(QStringLiteral("TFrmEntidade"), QStringLiteral("TFrmEntidade"));
    terminaEnvios();
    EXPECT_EQ(ga->HitCount(), 1u);
    EXPECT_TRUE(coletor.recebidas().empty());

    // An endpoint that takes the request and keeps the answer: the call has
    // returned while the server still holds it.
    Finaliza_GoogleAnalytics();
    configura(QStringLiteral("S"), coletor.Endereco(), QStringLiteral("G-ABC123XYZ9"));
    coletor.segura();
    cliente()->PageView(QStringLiteral("TFrmEntidade"), QStringLiteral("TFrmEntidade"));
    ASSERT_TRUE(coletor.aguarda(1));
    EXPECT_FALSE(cliente()->AguardaEnvios(std::chrono::milliseconds(0)));
    coletor.solta();
    terminaEnvios();
}

// The same rule as every other request of the module: a plain-http endpoint
// is not even contacted, unless the settings allow plain http.
TEST_F(AnalyticsTest, APlainHttpEndpointIsRefusedUnlessTheModuleAllowsIt)
{
    const THttpConfiguracao antes = THttpConfiguracao::Atual();
    ScopeExit volta([antes] { THttpConfiguracao::Definir(antes); });
    ASSERT_FALSE(antes.PermiteHttp);

    PortaMuda muda;
    ASSERT_GT(muda.Porta(), 0);
    Finaliza_GoogleAnalytics();
    configura(QStringLiteral("S"), QStringLiteral("http://127.0.0.1:%1").arg(muda.Porta()), QStringLiteral("G-ABC123XYZ9"));
    auto ga = cliente();
    ga->PageView(QStringLiteral("TFrmEntidade"), QStringLiteral("TFrmEntidade"));
    ga->Event(QStringLiteral("evento"), {QStringLiteral("a=1")});
    terminaEnvios();
    EXPECT_EQ(ga->HitCount(), 2u);
    EXPECT_FALSE(muda.AlguemConectou());

    THttpConfiguracao comHttp = antes;
    comHttp.PermiteHttp = true;
    THttpConfiguracao::Definir(comHttp);
    ColetorLocal http(TestHttpsServer::TProtocolo::Http);
    ASSERT_TRUE(http.Endereco().startsWith(QLatin1String("http://")));
    Finaliza_GoogleAnalytics();
    configura(QStringLiteral("S"), http.Endereco(), QStringLiteral("G-ABC123XYZ9"));
    cliente()->PageView(QStringLiteral("TFrmEntidade"), QStringLiteral("TFrmEntidade"));
    ASSERT_TRUE(http.aguarda(1));
    terminaEnvios();
    EXPECT_EQ(http.recebidas().front().valor(QStringLiteral("en")), QStringLiteral("page_view"));
    EXPECT_TRUE(coletor.recebidas().empty());
}

TEST_F(AnalyticsTest, AMissingMeasurementIdIsRaisedInTheCallersThread)
{
    Finaliza_GoogleAnalytics();
    configura(QStringLiteral("S"), coletor.Endereco(), QStringLiteral("  "));
    try {
        Registra_Visualizacao_Pagina(QStringLiteral("TFrmEntidade"));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Google Property ID \"TID\" não informado!"));
    }
    EXPECT_EQ(cliente()->HitCount(), 0u);
}

TEST_F(AnalyticsTest, FirstRunWritesTheLocationKeysAndSetsTheFirstVisit)
{
    auto c = cliente();
    EXPECT_EQ(kwimIni(QStringLiteral("cidade")), QStringLiteral("São Carlos"));
    EXPECT_EQ(kwimIni(QStringLiteral("estado")), QStringLiteral("SP"));
    EXPECT_EQ(kwimIni(QStringLiteral("pais")), QStringLiteral("Brasil"));
    EXPECT_EQ(kwimIni(QStringLiteral("first_open")), QStringLiteral("N"));
    EXPECT_TRUE(c->FirstVisitDue());

    struct Caso {
        const char* valor;
        bool devida;
    };
    for (const Caso& caso : {Caso{"S", true}, Caso{"N", false}, Caso{"s", false}}) {
        SCOPED_TRACE(caso.valor);
        Finaliza_GoogleAnalytics();
        TIniFile ini(inst.PastaPrograma() + QStringLiteral("KWIM.INI"));
        ini.WriteString(QStringLiteral("analytics"), QStringLiteral("first_open"), QLatin1String(caso.valor));
        ini.WriteString(QStringLiteral("analytics"), QStringLiteral("cidade"), QStringLiteral("Ibaté"));
        EXPECT_EQ(cliente()->FirstVisitDue(), caso.devida);
        EXPECT_EQ(cliente()->City(), QStringLiteral("Ibaté")); // the file wins over the client record
        EXPECT_EQ(kwimIni(QStringLiteral("first_open")), QLatin1String(caso.valor));
    }
}

TEST_F(AnalyticsTest, ClientIdAndSessionOfARun)
{
    std::set<QString> vistos;
    for (int i = 0; i < 50; ++i) {
        Finaliza_GoogleAnalytics();
        auto c = cliente();
        const QString cid = c->ClienteID();
        ASSERT_EQ(cid.indexOf(QLatin1Char('.')), 10) << cid.toStdString();
        const QString digitos = cid.left(10);
        EXPECT_TRUE(QStringLiteral("1234567").contains(digitos[0])) << cid.toStdString();
        for (QChar d : digitos)
            EXPECT_TRUE(d >= QLatin1Char('0') && d <= QLatin1Char('8')) << cid.toStdString();
        EXPECT_EQ(cid.mid(11), c->SessionID());
        EXPECT_GT(c->SessionID().toLongLong(), 1700000000);
        vistos.insert(digitos);
    }
    EXPECT_GT(vistos.size(), 40u);
}

} // namespace AnalyticsTest_
