#pragma once
// The engine's service manager: server information and the maintenance
// actions (backup, restore, sweep, online validation) with their output.
//
// An empty Host reaches the engine of this process (the embedded one, as a
// connection to a plain path does); "host" or "host/port" a server. The
// manager is attached on first use and detached by Detach() or the
// destructor. Every failure raises EFDDBEngineException with the engine's
// text; an action's failure comes while its output is read. An action
// returns only once the engine says it has ended (a pause in its output is
// not the end).
//
// Used from one thread.
#include <QByteArray>
#include <QString>
#include <functional>

namespace Firebird {
class IService;
}

class TFDService {
public:
    struct TAcesso {
        QString Host;
        QString UserName;
        QString Password;
    };
    // Receives each output line of an action, as the engine wrote it.
    using TLinha = std::function<void(const QString&)>;

    explicit TFDService(TAcesso acesso);
    ~TFDService(); // detaches; errors at that point are dropped
    TFDService(const TFDService&) = delete;
    TFDService& operator=(const TFDService&) = delete;

    void Detach();

    // "LI-V3.0.11.33637 Firebird 3.0"
    QString ServerVersion();
    // The server's installation (root) folder.
    QString ServerRoot();

    // Database paths are the server's own. `pageSize` 0 keeps the backup's.
    void Backup(const QString& database, const QString& backupFile, bool verbose, const TLinha& linha);
    void Restore(const QString& backupFile, const QString& database, bool replace, int pageSize, bool verbose,
                 const TLinha& linha);
    void Sweep(const QString& database, const TLinha& linha);
    // Online validation of every table and index (read only).
    void Validate(const QString& database, const TLinha& linha);

    // One reply of the service manager to a query for an action's output:
    // the output it carries (one line, the engine's line break turned into
    // a blank) and whether it marks the end of the action and its output.
    struct TResposta {
        QByteArray Saida;
        bool Fim = false;
    };
    static TResposta LeResposta(QByteArrayView resposta);

private:
    Firebird::IService* service();
    QString infoText(unsigned char item);
    // Starts the action in `spb` and reads its output to the end.
    void run(const QByteArray& spb, const TLinha& linha);

    TAcesso m_acesso;
    Firebird::IService* m_svc = nullptr;
};
