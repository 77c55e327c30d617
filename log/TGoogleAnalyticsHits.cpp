#include "log/TGoogleAnalyticsHits.h"

#include <system_error>
#include <thread>

void DefineParametro(QStringList& Params, const QString& Name, const QString& Value)
{
    const QString prefixo = Name + QLatin1Char('=');
    for (qsizetype i = 0; i < Params.size(); ++i) {
        if (Params[i].startsWith(prefixo, Qt::CaseInsensitive)) {
            if (Value.isEmpty())
                Params.removeAt(i);
            else
                Params[i] = prefixo + Value;
            return;
        }
    }
    if (!Value.isEmpty())
        Params.append(prefixo + Value);
}

// Application description

QString TGoogleAppInfo::get(const QString& campo) const
{
    std::lock_guard g(FLock);
    return campo;
}
IGoogleAppInfo& TGoogleAppInfo::set(QString& campo, const QString& Value)
{
    std::lock_guard g(FLock);
    campo = Value;
    return *this;
}
QString TGoogleAppInfo::AppName() const { return get(FAppName); }
IGoogleAppInfo& TGoogleAppInfo::setAppName(const QString& Value) { return set(FAppName, Value); }
QString TGoogleAppInfo::AppVersion() const { return get(FAppVersion); }
IGoogleAppInfo& TGoogleAppInfo::setAppVersion(const QString& Value) { return set(FAppVersion, Value); }
QString TGoogleAppInfo::AppID() const { return get(FAppID); }
IGoogleAppInfo& TGoogleAppInfo::setAppID(const QString& Value) { return set(FAppID, Value); }
QString TGoogleAppInfo::AppInstalerID() const { return get(FAppInstalerID); }
IGoogleAppInfo& TGoogleAppInfo::setAppInstalerID(const QString& Value) { return set(FAppInstalerID, Value); }
QString TGoogleAppInfo::AppLicense() const { return get(FAppLicense); }
IGoogleAppInfo& TGoogleAppInfo::setAppLicense(const QString& Value) { return set(FAppLicense, Value); }
QString TGoogleAppInfo::AppEdition() const { return get(FAppEdition); }
IGoogleAppInfo& TGoogleAppInfo::setAppEdition(const QString& Value) { return set(FAppEdition, Value); }
void TGoogleAppInfo::PrepareParams(QStringList& Params) const
{
    DefineParametro(Params, QStringLiteral("an"), AppName() + QLatin1Char(' ') + AppVersion());
}

// Hits

void TGoogleAnalyticsHit::Execute()
{
    const IGoogleAnalyticsPtr parent = FParent.lock();
    if (!parent)
        return; // the client is gone: the program is ending
    QStringList params;
    if (FLastHitBefore >= 0)
        parent->PrepareParams(params, FLastHitBefore);
    else
        parent->PrepareParams(params);
    AddParams(params);
    parent->SendRequest(params, BodyParams(*parent));
}

IGooglePageView& TGoogleAnalyticsPageView::setDocumentHostName(const QString& Value)
{
    FHostName = Value;
    return *this;
}
IGooglePageView& TGoogleAnalyticsPageView::setPage(const QString& Value)
{
    FPage = Value;
    return *this;
}
IGooglePageView& TGoogleAnalyticsPageView::setTitle(const QString& Value)
{
    FTitle = Value;
    return *this;
}
void TGoogleAnalyticsPageView::AddParams(QStringList& Params) const
{
    DefineParametro(Params, QStringLiteral("en"), QStringLiteral("page_view"));
    DefineParametro(Params, QStringLiteral("dl"), FPage);
    DefineParametro(Params, QStringLiteral("dt"), FTitle);
}

IGoogleFirstVisit& TGoogleAnalyticsFirstVisit::setDocumentHostName(const QString& Value)
{
    FHostName = Value;
    return *this;
}
IGoogleFirstVisit& TGoogleAnalyticsFirstVisit::setPage(const QString& Value)
{
    FPage = Value;
    return *this;
}
IGoogleFirstVisit& TGoogleAnalyticsFirstVisit::setTitle(const QString& Value)
{
    FTitle = Value;
    return *this;
}
void TGoogleAnalyticsFirstVisit::AddParams(QStringList& Params) const
{
    DefineParametro(Params, QStringLiteral("en"), QStringLiteral("first_visit"));
    DefineParametro(Params, QStringLiteral("dl"), FPage);
    DefineParametro(Params, QStringLiteral("dt"), FTitle);
}

IGoogleScreenView& TGoogleAnalyticsScreenView::setScreenName(const QString& Value)
{
    FScreenName = Value;
    return *this;
}
void TGoogleAnalyticsScreenView::AddParams(QStringList& Params) const
{
    DefineParametro(Params, QStringLiteral("en"), QStringLiteral("screen_view"));
}
QStringList TGoogleAnalyticsScreenView::BodyParams(const IGoogleAnalytics& Parent) const
{
    QStringList body;
    DefineParametro(body, QStringLiteral("app_name"), Parent.AppInfo() ? Parent.AppInfo()->AppName() : QString());
    DefineParametro(body, QStringLiteral("screen_name"), FScreenName);
    return body;
}

IGoogleEvent& TGoogleAnalyticsEvent::setAction(const QString& Value)
{
    FAction = Value;
    return *this;
}
IGoogleEvent& TGoogleAnalyticsEvent::setEventParams(const QStringList& Value)
{
    FParams = Value;
    return *this;
}
IGoogleEvent& TGoogleAnalyticsEvent::EventParam(const QString& Name, const QString& Value)
{
    FParams.append(Name + QLatin1Char('=') + Value);
    return *this;
}
void TGoogleAnalyticsEvent::AddParams(QStringList& Params) const
{
    DefineParametro(Params, QStringLiteral("en"), FAction);
}

IGoogleException& TGoogleAnalyticsException::setDescription(const QString& Value)
{
    FDescription = Value;
    return *this;
}
IGoogleException& TGoogleAnalyticsException::setisFatal(bool Value)
{
    FisFatal = Value;
    return *this;
}
void TGoogleAnalyticsException::AddParams(QStringList& Params) const
{
    DefineParametro(Params, QStringLiteral("en"), QStringLiteral("error"));
}
QStringList TGoogleAnalyticsException::BodyParams(const IGoogleAnalytics&) const
{
    QStringList body;
    DefineParametro(body, QStringLiteral("description"), FDescription);
    DefineParametro(body, QStringLiteral("fatal"), FisFatal ? QStringLiteral("-1") : QStringLiteral("0"));
    return body;
}

// Factory

IGoogleAppInfoPtr TGoogleAnalyticsFactory::AppInfo()
{
    return std::make_shared<TGoogleAppInfo>();
}
std::shared_ptr<IGoogleScreenView> TGoogleAnalyticsFactory::ScreeView(const IGoogleAnalyticsPtr& Parent)
{
    return std::make_shared<TGoogleAnalyticsScreenView>(Parent);
}
std::shared_ptr<IGooglePageView> TGoogleAnalyticsFactory::PageView(const IGoogleAnalyticsPtr& Parent)
{
    return std::make_shared<TGoogleAnalyticsPageView>(Parent);
}
std::shared_ptr<IGoogleFirstVisit> TGoogleAnalyticsFactory::FirstVisit(const IGoogleAnalyticsPtr& Parent)
{
    return std::make_shared<TGoogleAnalyticsFirstVisit>(Parent);
}
std::shared_ptr<IGoogleEvent> TGoogleAnalyticsFactory::Event(const IGoogleAnalyticsPtr& Parent)
{
    return std::make_shared<TGoogleAnalyticsEvent>(Parent);
}
std::shared_ptr<IGoogleException> TGoogleAnalyticsFactory::Exception(const IGoogleAnalyticsPtr& Parent)
{
    return std::make_shared<TGoogleAnalyticsException>(Parent);
}

// Invoker

IInvoker& TGoogleAnalyticsInvoker::Add(ICommandPtr Command)
{
    if (Command)
        FList.push_back(std::move(Command));
    return *this;
}

void TGoogleAnalyticsInvoker::Execute()
{
    for (const ICommandPtr& command : FList) {
        try {
            std::thread([command]() {
                try {
                    command->Execute();
                } catch (...) {
                    // A hit that fails is dropped; nothing is retried.
                }
            }).detach();
        } catch (const std::system_error&) {
            // No thread for this hit: it is dropped as an unsent one would be.
        }
    }
}
