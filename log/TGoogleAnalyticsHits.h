#pragma once
// The hits of the analytics client, the application description, the
// factory and the invoker.
#include "log/TGoogleAnalyticsInterfaces.h"

#include <mutex>
#include <vector>

// Sets `name` in a list of "name=value" pairs: in place when present, at the
// end otherwise; an empty value removes the pair.
void DefineParametro(QStringList& Params, const QString& Name, const QString& Value);

// Read by the hits' threads while the main thread may set it: guarded.
class TGoogleAppInfo : public IGoogleAppInfo {
public:
    QString AppName() const override;
    IGoogleAppInfo& setAppName(const QString& Value) override;
    QString AppVersion() const override;
    IGoogleAppInfo& setAppVersion(const QString& Value) override;
    QString AppID() const override;
    IGoogleAppInfo& setAppID(const QString& Value) override;
    QString AppInstalerID() const override;
    IGoogleAppInfo& setAppInstalerID(const QString& Value) override;
    QString AppLicense() const override;
    IGoogleAppInfo& setAppLicense(const QString& Value) override;
    QString AppEdition() const override;
    IGoogleAppInfo& setAppEdition(const QString& Value) override;
    void PrepareParams(QStringList& Params) const override;

private:
    QString get(const QString& campo) const;
    IGoogleAppInfo& set(QString& campo, const QString& Value);

    mutable std::mutex FLock;
    QString FAppName, FAppVersion, FAppID, FAppInstalerID, FAppLicense, FAppEdition;
};

// What every hit shares: the weak reference to the client that made it, the
// last-hit time when it was queued, and a ticket that the client counts
// while the hit is alive (so the end of the program can let it finish).
class TGoogleAnalyticsHit : public ICommand, public std::enable_shared_from_this<TGoogleAnalyticsHit> {
public:
    explicit TGoogleAnalyticsHit(const IGoogleAnalyticsPtr& Parent) : FParent(Parent) {}
    void Execute() override;

    void setLastHitBefore(qint64 Value) { FLastHitBefore = Value; }
    void setTicket(std::shared_ptr<void> Value) { FTicket = std::move(Value); }

protected:
    // "en", then the hit's own query keys.
    virtual void AddParams(QStringList& Params) const = 0;
    // Pairs sent as "ep." + name.
    virtual QStringList BodyParams(const IGoogleAnalytics& Parent) const { return {}; }
    ICommandPtr self() { return shared_from_this(); }

private:
    std::weak_ptr<IGoogleAnalytics> FParent;
    qint64 FLastHitBefore = -1;
    std::shared_ptr<void> FTicket;
};

class TGoogleAnalyticsPageView : public TGoogleAnalyticsHit, public IGooglePageView {
public:
    using TGoogleAnalyticsHit::TGoogleAnalyticsHit;
    QString DocumentHostName() const override { return FHostName; }
    IGooglePageView& setDocumentHostName(const QString& Value) override;
    QString Page() const override { return FPage; }
    IGooglePageView& setPage(const QString& Value) override;
    QString Title() const override { return FTitle; }
    IGooglePageView& setTitle(const QString& Value) override;
    ICommandPtr Send() override { return self(); }

protected:
    void AddParams(QStringList& Params) const override;

private:
    QString FPage, FTitle, FHostName;
};

class TGoogleAnalyticsFirstVisit : public TGoogleAnalyticsHit, public IGoogleFirstVisit {
public:
    using TGoogleAnalyticsHit::TGoogleAnalyticsHit;
    QString DocumentHostName() const override { return FHostName; }
    IGoogleFirstVisit& setDocumentHostName(const QString& Value) override;
    QString Page() const override { return FPage; }
    IGoogleFirstVisit& setPage(const QString& Value) override;
    QString Title() const override { return FTitle; }
    IGoogleFirstVisit& setTitle(const QString& Value) override;
    ICommandPtr Send() override { return self(); }

protected:
    void AddParams(QStringList& Params) const override;

private:
    QString FPage, FTitle, FHostName;
};

class TGoogleAnalyticsScreenView : public TGoogleAnalyticsHit, public IGoogleScreenView {
public:
    using TGoogleAnalyticsHit::TGoogleAnalyticsHit;
    QString ScreenName() const override { return FScreenName; }
    IGoogleScreenView& setScreenName(const QString& Value) override;
    ICommandPtr Send() override { return self(); }

protected:
    void AddParams(QStringList& Params) const override;
    QStringList BodyParams(const IGoogleAnalytics& Parent) const override;

private:
    QString FScreenName;
};

class TGoogleAnalyticsEvent : public TGoogleAnalyticsHit, public IGoogleEvent {
public:
    using TGoogleAnalyticsHit::TGoogleAnalyticsHit;
    QString Action() const override { return FAction; }
    IGoogleEvent& setAction(const QString& Value) override;
    QStringList EventParams() const override { return FParams; }
    IGoogleEvent& setEventParams(const QStringList& Value) override;
    IGoogleEvent& EventParam(const QString& Name, const QString& Value) override;
    ICommandPtr Send() override { return self(); }

protected:
    void AddParams(QStringList& Params) const override;
    QStringList BodyParams(const IGoogleAnalytics&) const override { return FParams; }

private:
    QString FAction;
    QStringList FParams; // a copy of its own: the caller may drop its list at once
};

class TGoogleAnalyticsException : public TGoogleAnalyticsHit, public IGoogleException {
public:
    using TGoogleAnalyticsHit::TGoogleAnalyticsHit;
    QString Description() const override { return FDescription; }
    IGoogleException& setDescription(const QString& Value) override;
    bool isFatal() const override { return FisFatal; }
    IGoogleException& setisFatal(bool Value) override;
    ICommandPtr Send() override { return self(); }

protected:
    void AddParams(QStringList& Params) const override;
    QStringList BodyParams(const IGoogleAnalytics& Parent) const override;

private:
    QString FDescription;
    bool FisFatal = false;
};

class TGoogleAnalyticsFactory : public IGoogleAnalyticsFactory {
public:
    IGoogleAppInfoPtr AppInfo() override;
    std::shared_ptr<IGoogleScreenView> ScreeView(const IGoogleAnalyticsPtr& Parent) override;
    std::shared_ptr<IGooglePageView> PageView(const IGoogleAnalyticsPtr& Parent) override;
    std::shared_ptr<IGoogleFirstVisit> FirstVisit(const IGoogleAnalyticsPtr& Parent) override;
    std::shared_ptr<IGoogleEvent> Event(const IGoogleAnalyticsPtr& Parent) override;
    std::shared_ptr<IGoogleException> Exception(const IGoogleAnalyticsPtr& Parent) override;
};

class TGoogleAnalyticsInvoker : public IInvoker {
public:
    IInvoker& Add(ICommandPtr Command) override;
    // Each command on a new detached thread that holds its own reference to
    // it; a command whose thread cannot be started is dropped.
    void Execute() override;

private:
    std::vector<ICommandPtr> FList;
};
