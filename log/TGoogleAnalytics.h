#pragma once
// The process-wide usage-analytics client. Each hit goes out on a thread of
// its own as one HTTP GET to the collection endpoint; the caller never waits
// for the network. Nothing leaves the machine unless analytics is switched on
// in GAVRO.INI, and never for the suite's MASTER login or without a login.
#include "log/TGoogleAnalyticsInterfaces.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

// Section [ANALYTICS] of GAVRO.INI.
struct TConfiguracaoAnalytics {
    bool Ativo = false; // Ativo=S: the user's login goes to a third party, so it is off unless asked for
    QString Endereco;   // Endereco: base address of the collection endpoint
    QString IdMedicao;  // IdMedicao: the measurement id ("G-" and ten letters or digits)
};
TConfiguracaoAnalytics Le_Configuracao_Analytics();

class TGoogleAnalytics : public IGoogleAnalytics, public std::enable_shared_from_this<TGoogleAnalytics> {
public:
    // The single instance: made on the first call; later calls set its
    // measurement id and user id and return it.
    static IGoogleAnalyticsPtr New(const QString& AGooglePropertyID, const QString& AUserID);

    QString GooglePropertyID() const override;
    IGoogleAnalytics& setGooglePropertyID(const QString& Value) override;
    QString ClienteID() const override;
    IGoogleAnalytics& setClienteID(const QString& Value) override;
    QString UserID() const override;
    IGoogleAnalytics& setUserID(const QString& Value) override;
    QString SystemPlatform() const override { return FOSName; }
    QString ScreenResolution() const override { return FScreenResolution; }
    QString URL() const override;
    IGoogleAnalytics& setURL(const QString& Value) override;
    IGoogleAppInfoPtr AppInfo() const override { return FAppInfo; }

    IGoogleAnalytics& Event(const QString& AAction, const QStringList& AParams) override;
    IGoogleAnalytics& Exception(const QString& ADescription, bool AIsFatal) override;
    IGoogleAnalytics& ScreenView(const QString& AScreenName) override;
    IGoogleAnalytics& PageView(const QString& APage, const QString& ATitle) override;
    IGoogleAnalytics& FirstVisit(const QString& APage, const QString& ATitle) override;
    IGoogleAnalytics& FormOpen(const QString& pFormName) override;
    IGoogleAnalytics& StartSession(const QString& APage, const QString& ATitle) override;
    IGoogleAnalytics& EndSession() override;

    void PrepareParams(QStringList& Params) override;
    void PrepareParams(QStringList& Params, qint64 LastHitBefore) override;
    void SendRequest(const QStringList& pParams, const QStringList& pBody) override;

    // State of the run.
    QString SessionID() const { return FSessionID; }
    quint64 HitCount() const;
    qint64 LastHitTime() const;
    bool FirstVisitDue() const;
    QString City() const { return FCity; }
    QString State() const { return FState; }
    QString Country() const { return FCountry; }

    // Waits until no hit is in flight, at most `limite`; true when none is.
    bool AguardaEnvios(std::chrono::milliseconds limite) const;

    // Seconds since 1970 of the local clock reading taken as UTC.
    static qint64 UnixTime();

private:
    TGoogleAnalytics(const QString& AGooglePropertyID, const QString& AUserID);
    struct Pendencias {
        std::mutex m;
        std::condition_variable cv;
        int emVoo = 0;
    };
    void exigeId() const;
    template <class Monta> IGoogleAnalytics& enfileira(Monta monta);

    mutable std::mutex FLock; // the counters and what the main thread may change
    QString FGooglePropertyID;
    QString FClienteID;
    QString FUserID;
    QString FURL;
    QString FSessionID;
    QString FOSName, FOSBuild, FOSArchitecture;
    QString FScreenResolution, FColorDepth;
    QString FCity, FState, FCountry;
    bool FFirstVisit = false;
    bool FAtivo = false;
    quint64 FHitCount = 0;
    qint64 FLastHitTime = 0;
    IGoogleAppInfoPtr FAppInfo;
    std::shared_ptr<Pendencias> FPendencias;
};

// The client with the application's name and version and the session's
// login (empty when it cannot be read), set on every call.
IGoogleAnalyticsPtr GetGoogleAnalytics();

// The page view of a window being shown (its class name as page and title),
// when analytics is on. The form-show step registers this as its hook.
void Registra_Visualizacao_Pagina(const QString& NomeClasse);

// End of the program: hits in flight get up to 500 ms to finish, then the
// client goes. Also done when the program ends without calling it.
void Finaliza_GoogleAnalytics();
