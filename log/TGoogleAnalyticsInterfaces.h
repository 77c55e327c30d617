#pragma once
// The usage-analytics client: the process-wide client, one object per kind
// of hit, the factory that makes them and the invoker that runs each hit on
// a short-lived thread of its own, so that no window waits for the network.
// Every setter and hit builder returns its own interface for chaining.
#include <QString>
#include <QStringList>
#include <memory>

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};
using ICommandPtr = std::shared_ptr<ICommand>;

class IInvoker {
public:
    virtual ~IInvoker() = default;
    virtual IInvoker& Add(ICommandPtr Command) = 0;
    // Starts every queued command on a thread of its own and returns at once.
    virtual void Execute() = 0;
};

class IGoogleAppInfo {
public:
    virtual ~IGoogleAppInfo() = default;
    virtual QString AppName() const = 0;
    virtual IGoogleAppInfo& setAppName(const QString& Value) = 0;
    virtual QString AppVersion() const = 0;
    virtual IGoogleAppInfo& setAppVersion(const QString& Value) = 0;
    virtual QString AppID() const = 0;
    virtual IGoogleAppInfo& setAppID(const QString& Value) = 0;
    virtual QString AppInstalerID() const = 0;
    virtual IGoogleAppInfo& setAppInstalerID(const QString& Value) = 0;
    virtual QString AppLicense() const = 0;
    virtual IGoogleAppInfo& setAppLicense(const QString& Value) = 0;
    virtual QString AppEdition() const = 0;
    virtual IGoogleAppInfo& setAppEdition(const QString& Value) = 0;
    // Adds "an" = name, a blank, version.
    virtual void PrepareParams(QStringList& Params) const = 0;
};
using IGoogleAppInfoPtr = std::shared_ptr<IGoogleAppInfo>;

class IGooglePageView {
public:
    virtual ~IGooglePageView() = default;
    virtual QString DocumentHostName() const = 0;
    virtual IGooglePageView& setDocumentHostName(const QString& Value) = 0;
    virtual QString Page() const = 0;
    virtual IGooglePageView& setPage(const QString& Value) = 0;
    virtual QString Title() const = 0;
    virtual IGooglePageView& setTitle(const QString& Value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGoogleFirstVisit {
public:
    virtual ~IGoogleFirstVisit() = default;
    virtual QString DocumentHostName() const = 0;
    virtual IGoogleFirstVisit& setDocumentHostName(const QString& Value) = 0;
    virtual QString Page() const = 0;
    virtual IGoogleFirstVisit& setPage(const QString& Value) = 0;
    virtual QString Title() const = 0;
    virtual IGoogleFirstVisit& setTitle(const QString& Value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGoogleScreenView {
public:
    virtual ~IGoogleScreenView() = default;
    virtual QString ScreenName() const = 0;
    virtual IGoogleScreenView& setScreenName(const QString& Value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGoogleEvent {
public:
    virtual ~IGoogleEvent() = default;
    virtual QString Action() const = 0;
    virtual IGoogleEvent& setAction(const QString& Value) = 0;
    // Pairs "name=value".
    virtual QStringList EventParams() const = 0;
    virtual IGoogleEvent& setEventParams(const QStringList& Value) = 0;
    virtual IGoogleEvent& EventParam(const QString& Name, const QString& Value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGoogleException {
public:
    virtual ~IGoogleException() = default;
    virtual QString Description() const = 0;
    virtual IGoogleException& setDescription(const QString& Value) = 0;
    virtual bool isFatal() const = 0;
    virtual IGoogleException& setisFatal(bool Value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGoogleAnalytics {
public:
    virtual ~IGoogleAnalytics() = default;
    virtual QString GooglePropertyID() const = 0;
    virtual IGoogleAnalytics& setGooglePropertyID(const QString& Value) = 0;
    virtual QString ClienteID() const = 0;
    virtual IGoogleAnalytics& setClienteID(const QString& Value) = 0;
    virtual QString UserID() const = 0;
    virtual IGoogleAnalytics& setUserID(const QString& Value) = 0;
    virtual QString SystemPlatform() const = 0;
    virtual QString ScreenResolution() const = 0;
    virtual QString URL() const = 0;
    virtual IGoogleAnalytics& setURL(const QString& Value) = 0;
    virtual IGoogleAppInfoPtr AppInfo() const = 0;

    // Hits: each needs a measurement id (otherwise raises in the caller's
    // thread), starts its thread and returns at once.
    virtual IGoogleAnalytics& Event(const QString& AAction, const QStringList& AParams) = 0;
    virtual IGoogleAnalytics& Exception(const QString& ADescription, bool AIsFatal) = 0;
    virtual IGoogleAnalytics& ScreenView(const QString& AScreenName) = 0;
    virtual IGoogleAnalytics& PageView(const QString& APage, const QString& ATitle) = 0;
    virtual IGoogleAnalytics& FirstVisit(const QString& APage, const QString& ATitle) = 0;
    virtual IGoogleAnalytics& FormOpen(const QString& pFormName) = 0;
    virtual IGoogleAnalytics& StartSession(const QString& APage, const QString& ATitle) = 0;
    virtual IGoogleAnalytics& EndSession() = 0;

    // The common query parameters of a hit, "name=value" in order.
    virtual void PrepareParams(QStringList& Params) = 0;
    // The same for a hit that compares the current time with the last-hit
    // time as it was when that hit was queued (its own time not yet recorded).
    virtual void PrepareParams(QStringList& Params, qint64 LastHitBefore) = 0;
    // Sends one hit: the query parameters and the body pairs ("ep." + name).
    virtual void SendRequest(const QStringList& pParams, const QStringList& pBody) = 0;
};
using IGoogleAnalyticsPtr = std::shared_ptr<IGoogleAnalytics>;

class IGoogleAnalyticsFactory {
public:
    virtual ~IGoogleAnalyticsFactory() = default;
    virtual IGoogleAppInfoPtr AppInfo() = 0;
    virtual std::shared_ptr<IGoogleScreenView> ScreeView(const IGoogleAnalyticsPtr& Parent) = 0;
    virtual std::shared_ptr<IGooglePageView> PageView(const IGoogleAnalyticsPtr& Parent) = 0;
    virtual std::shared_ptr<IGoogleFirstVisit> FirstVisit(const IGoogleAnalyticsPtr& Parent) = 0;
    virtual std::shared_ptr<IGoogleEvent> Event(const IGoogleAnalyticsPtr& Parent) = 0;
    virtual std::shared_ptr<IGoogleException> Exception(const IGoogleAnalyticsPtr& Parent) = 0;
};
