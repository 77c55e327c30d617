#include "log/TGoogleAnalytics.h"

#include "core/Configuracao.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "log/TGoogleAnalyticsHits.h"
#include "platform/base/Exception.h"
#include "platform/http/THttpClient.h"
#include "platform/ini/TIniFile.h"
#include "platform/os/Relogio.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>

namespace TGoogleAnalytics_ {

const QString kSecao = QStringLiteral("analytics");

struct Titular {
    std::mutex m;
    std::shared_ptr<TGoogleAnalytics> cliente;
    // Hits in flight get a moment to finish; the client itself goes with the
    // last hit that still holds it.
    void finaliza()
    {
        std::shared_ptr<TGoogleAnalytics> c;
        {
            std::lock_guard g(m);
            c.swap(cliente);
        }
        if (c)
            c->AguardaEnvios(std::chrono::milliseconds(500));
    }
    ~Titular() { finaliza(); }
};
Titular& titular()
{
    static Titular t;
    return t;
}

QString arquitetura()
{
    const QString a = QSysInfo::currentCpuArchitecture();
    if (a == QLatin1String("x86_64"))
        return QStringLiteral("arIntelX64");
    if (a == QLatin1String("i386"))
        return QStringLiteral("arIntelX86");
    if (a == QLatin1String("arm64"))
        return QStringLiteral("arARM64");
    if (a.startsWith(QLatin1String("arm")))
        return QStringLiteral("arARM32");
    return a;
}

// The kernel's patch level stands for the build number.
QString compilacaoSistema()
{
    static const QRegularExpression numeros(QStringLiteral(R"(^(\d+)\.(\d+)\.(\d+))"));
    const QRegularExpressionMatch m = numeros.match(QSysInfo::kernelVersion());
    return m.hasMatch() ? QString::number(m.captured(3).toInt()) : QStringLiteral("0");
}

// Name and value each percent-encoded (all but letters, digits and "-._~"),
// so that no "&", "=" or "#" in a window title or login changes the request.
QByteArray codificaParametro(const QString& par)
{
    const qsizetype igual = par.indexOf(QLatin1Char('='));
    const QString nome = igual < 0 ? par : par.left(igual);
    const QString valor = igual < 0 ? QString() : par.mid(igual + 1);
    return QUrl::toPercentEncoding(nome) + '=' + QUrl::toPercentEncoding(valor);
}

} // namespace TGoogleAnalytics_

TConfiguracaoAnalytics Le_Configuracao_Analytics()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    const QString secao = QStringLiteral("ANALYTICS");
    TConfiguracaoAnalytics c;
    c.Ativo = ini.ReadString(secao, QStringLiteral("Ativo"), QStringLiteral("N")).trimmed().toUpper() ==
              QLatin1String("S");
    c.Endereco = ini.ReadString(secao, QStringLiteral("Endereco"), QStringLiteral("https://www.google-analytics.com"));
    c.IdMedicao = ini.ReadString(secao, QStringLiteral("IdMedicao"), QStringLiteral("G-0000000000"));
    return c;
}

qint64 TGoogleAnalytics::UnixTime()
{
    const QDateTime agora = Relogio::agora();
    return QDateTime(agora.date(), agora.time(), Qt::UTC).toSecsSinceEpoch();
}

TGoogleAnalytics::TGoogleAnalytics(const QString& AGooglePropertyID, const QString& AUserID)
    : FGooglePropertyID(AGooglePropertyID), FUserID(AUserID), FPendencias(std::make_shared<Pendencias>())
{
    const TConfiguracaoAnalytics cfg = Le_Configuracao_Analytics();
    FAtivo = cfg.Ativo;

    QRandomGenerator* r = QRandomGenerator::global();
    QString digitos = QString::number(1 + r->bounded(7));
    for (int i = 0; i < 9; ++i)
        digitos += QString::number(r->bounded(9));
    const qint64 agora = UnixTime();
    FClienteID = digitos + QLatin1Char('.') + QString::number(agora);
    FSessionID = QString::number(agora);

    FOSName = QSysInfo::prettyProductName();
    FOSBuild = TGoogleAnalytics_::compilacaoSistema();
    FOSArchitecture = TGoogleAnalytics_::arquitetura();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* tela = QGuiApplication::primaryScreen()) {
            const QSize px = tela->size() * tela->devicePixelRatio();
            FScreenResolution = QString::number(px.width()) + QLatin1Char('x') + QString::number(px.height());
            FColorDepth = QString::number(tela->depth()) + QStringLiteral("-bits");
        }
    }

    TIniFile ini(Arquivo_Configuracao(QStringLiteral("KWIM.INI")));
    const TCadCli* cadcli = DM ? DM->CadCli.get() : nullptr;
    const auto le = [&ini](const QString& chave, const QString& padrao) -> QString {
        try {
            // Without the client record there is no default worth keeping.
            if (!ini.ValueExists(TGoogleAnalytics_::kSecao, chave) && !padrao.isEmpty())
                ini.WriteString(TGoogleAnalytics_::kSecao, chave, padrao);
            return ini.ReadString(TGoogleAnalytics_::kSecao, chave, QString());
        } catch (const ::Exception&) {
            return QString();
        }
    };
    FCity = le(QStringLiteral("cidade"), cadcli ? cadcli->CIDADE() : QString());
    FState = le(QStringLiteral("estado"), cadcli ? cadcli->Estado() : QString());
    FCountry = le(QStringLiteral("pais"), QStringLiteral("Brasil"));
    try {
        if (!ini.ValueExists(TGoogleAnalytics_::kSecao, QStringLiteral("first_open"))) {
            FFirstVisit = true;
            ini.WriteString(TGoogleAnalytics_::kSecao, QStringLiteral("first_open"), QStringLiteral("N"));
        } else {
            FFirstVisit = ini.ReadString(TGoogleAnalytics_::kSecao, QStringLiteral("first_open"), QString()) == QLatin1String("S");
        }
    } catch (const ::Exception&) {
        FFirstVisit = true;
    }

    QString base = cfg.Endereco.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    FURL = base + QStringLiteral("/g/collect");
    FAppInfo = TGoogleAnalyticsFactory().AppInfo();
}

IGoogleAnalyticsPtr TGoogleAnalytics::New(const QString& AGooglePropertyID, const QString& AUserID)
{
    TGoogleAnalytics_::Titular& t = TGoogleAnalytics_::titular();
    std::lock_guard g(t.m);
    if (!t.cliente) {
        t.cliente.reset(new TGoogleAnalytics(AGooglePropertyID, AUserID));
    } else {
        t.cliente->setGooglePropertyID(AGooglePropertyID);
        t.cliente->setUserID(AUserID);
    }
    return t.cliente;
}

QString TGoogleAnalytics::GooglePropertyID() const
{
    std::lock_guard g(FLock);
    return FGooglePropertyID;
}
IGoogleAnalytics& TGoogleAnalytics::setGooglePropertyID(const QString& Value)
{
    std::lock_guard g(FLock);
    FGooglePropertyID = Value;
    return *this;
}
QString TGoogleAnalytics::ClienteID() const
{
    std::lock_guard g(FLock);
    return FClienteID;
}
IGoogleAnalytics& TGoogleAnalytics::setClienteID(const QString& Value)
{
    std::lock_guard g(FLock);
    FClienteID = Value;
    return *this;
}
QString TGoogleAnalytics::UserID() const
{
    std::lock_guard g(FLock);
    return FUserID;
}
IGoogleAnalytics& TGoogleAnalytics::setUserID(const QString& Value)
{
    std::lock_guard g(FLock);
    FUserID = Value;
    return *this;
}
QString TGoogleAnalytics::URL() const
{
    std::lock_guard g(FLock);
    return FURL;
}
IGoogleAnalytics& TGoogleAnalytics::setURL(const QString& Value)
{
    std::lock_guard g(FLock);
    FURL = Value;
    return *this;
}
quint64 TGoogleAnalytics::HitCount() const
{
    std::lock_guard g(FLock);
    return FHitCount;
}
qint64 TGoogleAnalytics::LastHitTime() const
{
    std::lock_guard g(FLock);
    return FLastHitTime;
}
bool TGoogleAnalytics::FirstVisitDue() const
{
    std::lock_guard g(FLock);
    return FFirstVisit;
}

bool TGoogleAnalytics::AguardaEnvios(std::chrono::milliseconds limite) const
{
    std::unique_lock g(FPendencias->m);
    return FPendencias->cv.wait_for(g, limite, [this] { return FPendencias->emVoo == 0; });
}

void TGoogleAnalytics::exigeId() const
{
    if (GooglePropertyID().trimmed().isEmpty())
        throw ::Exception(QStringLiteral("Google Property ID \"TID\" não informado!"));
}

// Builds the hit, hands it its ticket and the last-hit time before it,
// starts its thread and records the last-hit time.
template <class Monta> IGoogleAnalytics& TGoogleAnalytics::enfileira(Monta monta)
{
    exigeId();
    const ICommandPtr comando = monta(IGoogleAnalyticsPtr(shared_from_this()));
    if (auto hit = std::dynamic_pointer_cast<TGoogleAnalyticsHit>(comando)) {
        hit->setLastHitBefore(LastHitTime());
        std::shared_ptr<Pendencias> p = FPendencias;
        {
            std::lock_guard g(p->m);
            ++p->emVoo;
        }
        hit->setTicket(std::shared_ptr<void>(nullptr, [p](void*) {
            {
                std::lock_guard g(p->m);
                --p->emVoo;
            }
            p->cv.notify_all();
        }));
    }
    TGoogleAnalyticsInvoker invoker;
    invoker.Add(comando);
    invoker.Execute();
    std::lock_guard g(FLock);
    FLastHitTime = UnixTime();
    return *this;
}

IGoogleAnalytics& TGoogleAnalytics::PageView(const QString& APage, const QString& ATitle)
{
    return enfileira([&](const IGoogleAnalyticsPtr& eu) {
        auto hit = TGoogleAnalyticsFactory().PageView(eu);
        hit->setPage(APage).setTitle(ATitle);
        return hit->Send();
    });
}

IGoogleAnalytics& TGoogleAnalytics::FormOpen(const QString& pFormName)
{
    return enfileira([&](const IGoogleAnalyticsPtr& eu) {
        auto hit = TGoogleAnalyticsFactory().PageView(eu);
        hit->setPage(pFormName).setDocumentHostName(FAppInfo->AppName());
        return hit->Send();
    });
}

IGoogleAnalytics& TGoogleAnalytics::FirstVisit(const QString& APage, const QString& ATitle)
{
    return enfileira([&](const IGoogleAnalyticsPtr& eu) {
        auto hit = TGoogleAnalyticsFactory().FirstVisit(eu);
        hit->setPage(APage).setTitle(ATitle);
        return hit->Send();
    });
}

IGoogleAnalytics& TGoogleAnalytics::ScreenView(const QString& AScreenName)
{
    return enfileira([&](const IGoogleAnalyticsPtr& eu) {
        auto hit = TGoogleAnalyticsFactory().ScreeView(eu);
        hit->setScreenName(AScreenName);
        return hit->Send();
    });
}

IGoogleAnalytics& TGoogleAnalytics::Event(const QString& AAction, const QStringList& AParams)
{
    return enfileira([&](const IGoogleAnalyticsPtr& eu) {
        auto hit = TGoogleAnalyticsFactory().Event(eu);
        hit->setAction(AAction).setEventParams(AParams);
        return hit->Send();
    });
}

IGoogleAnalytics& TGoogleAnalytics::Exception(const QString& ADescription, bool AIsFatal)
{
    return enfileira([&](const IGoogleAnalyticsPtr& eu) {
        auto hit = TGoogleAnalyticsFactory().Exception(eu);
        hit->setDescription(ADescription).setisFatal(AIsFatal);
        return hit->Send();
    });
}

IGoogleAnalytics& TGoogleAnalytics::StartSession(const QString& APage, const QString& ATitle)
{
    QStringList pares;
    DefineParametro(pares, QStringLiteral("user_city"), FCity);
    DefineParametro(pares, QStringLiteral("user_region"), FState);
    DefineParametro(pares, QStringLiteral("user_country"), FCountry);
    DefineParametro(pares, QStringLiteral("app_version"), FAppInfo->AppVersion());
    DefineParametro(pares, QStringLiteral("user_login"), UserID());
    Event(QStringLiteral("session_start"), pares);
    bool primeira = false;
    {
        std::lock_guard g(FLock);
        primeira = FFirstVisit;
        FFirstVisit = false;
    }
    if (primeira)
        FirstVisit(APage, ATitle);
    return *this;
}

IGoogleAnalytics& TGoogleAnalytics::EndSession()
{
    Event(QStringLiteral("session_end"), {});
    std::lock_guard g(FLock);
    FLastHitTime = 0;
    return *this;
}

void TGoogleAnalytics::PrepareParams(QStringList& Params)
{
    PrepareParams(Params, LastHitTime());
}

void TGoogleAnalytics::PrepareParams(QStringList& Params, qint64 LastHitBefore)
{
    quint64 seg = 0;
    QString tid, cid, uid;
    {
        std::lock_guard g(FLock);
        seg = ++FHitCount;
        tid = FGooglePropertyID;
        cid = FClienteID;
        uid = FUserID;
    }
    const auto p = [&Params](const char* nome, const QString& valor) {
        DefineParametro(Params, QLatin1String(nome), valor);
    };
    p("v", QStringLiteral("2"));
    p("tid", tid);
    p("cid", cid);
    p("uid", uid);
    p("ul", QStringLiteral("pt-br"));
    p("sr", FScreenResolution);
    p("uap", FOSName);
    p("uapv", FOSBuild);
    p("uapa", FOSArchitecture);
    FAppInfo->PrepareParams(Params);
    p("ds", QStringLiteral("app"));
    p("geoid", FCity + QLatin1Char(',') + FState + QLatin1Char(',') + FCountry);
    p("de", QStringLiteral("UTF-8"));
    p("sd", FColorDepth);
    p("gtm", QStringLiteral("2oeb90"));
    p("uaw", QStringLiteral("0"));
    p("_s", QStringLiteral("1"));
    p("sid", FSessionID);
    p("sct", QStringLiteral("1"));
    p("seg", QString::number(seg));
    p("_ee", QStringLiteral("1"));
    p("_ss", UnixTime() > LastHitBefore ? QStringLiteral("1") : QStringLiteral("0"));
}

void TGoogleAnalytics::SendRequest(const QStringList& pParams, const QStringList& pBody)
{
    if (!FAtivo)
        return;
    // Checked before any contact with the endpoint: for the suite's master
    // login or without a login not even the reachability test goes out.
    const QString usuario = UserID().trimmed();
    if (usuario.isEmpty() || usuario == QLatin1String("MASTER"))
        return;

    const QString base = URL();
    const QString app = FAppInfo->AppName();
    const QString versao = FAppInfo->AppVersion();
    THttpRequisicao req;
    req.Cabecalhos = {
        {"authority", QUrl(base).host().toUtf8()},
        {"accept", "*/*"},
        {"accept-language", "pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7"},
        {"content-length", "0"},
        {"sec-ch-ua", '"' + app.toUtf8() + "\";v=\"" + versao.toUtf8() + '"'},
        {"sec-ch-ua-mobile", "?0"},
        {"sec-ch-ua-platform", "\"Windows\""},
        {"sec-fetch-mode", "no-cors"},
        {"sec-fetch-site", "cross-site"},
    };
    req.TimeoutConexaoMs = 5000;
    req.TimeoutLeituraMs = 15000;
    req.SeguirRedirecionamentos = false;

    QStringList todos = pParams;
    for (const QString& par : pBody) {
        const qsizetype igual = par.indexOf(QLatin1Char('='));
        const QString nome = igual < 0 ? par : par.left(igual);
        DefineParametro(todos, QStringLiteral("ep.") + nome, igual < 0 ? QString() : par.mid(igual + 1));
    }
    QByteArray url = base.toUtf8();
    if (!todos.isEmpty()) {
        url += '?';
        for (qsizetype i = 0; i < todos.size(); ++i) {
            if (i > 0)
                url += '&';
            url += TGoogleAnalytics_::codificaParametro(todos[i]);
        }
    }
    req.Url = QString::fromUtf8(url);

    // The module's transport and its rule for addresses (https unless plain
    // http is allowed): a refused endpoint is not even contacted. The answer
    // and every error are of no use here.
    try {
        if (Http_Alcancavel(base, 3000))
            Http_Enviar(req);
    } catch (...) {
    }
}

IGoogleAnalyticsPtr GetGoogleAnalytics()
{
    IGoogleAnalyticsPtr cliente;
    {
        TGoogleAnalytics_::Titular& t = TGoogleAnalytics_::titular();
        std::unique_lock g(t.m);
        cliente = t.cliente;
    }
    if (!cliente)
        cliente = TGoogleAnalytics::New(Le_Configuracao_Analytics().IdMedicao, QString());
    cliente->AppInfo()->setAppName(QStringLiteral("GAVRO")).setAppVersion(Versao_Sistema(QString()));
    QString login;
    try {
        if (DM)
            login = DM->getKWIM_Login();
    } catch (...) {
        login.clear();
    }
    cliente->setUserID(login);
    return cliente;
}

void Registra_Visualizacao_Pagina(const QString& NomeClasse)
{
    if (!Le_Configuracao_Analytics().Ativo)
        return;
    GetGoogleAnalytics()->PageView(NomeClasse, NomeClasse);
}

void Finaliza_GoogleAnalytics()
{
    TGoogleAnalytics_::titular().finaliza();
}
