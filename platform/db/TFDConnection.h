#pragma once
// A connection to a database of the suite, over the engine's client library.
// A plain path opens the file with the embedded engine; "host:path" and
// "host/port:path" go to a server. The attachment always talks WIN1252 and
// SQL dialect 3.
//
// Transactions are read committed (record versions, no wait: a conflict
// raises at once). A command run outside an explicit transaction runs in an
// automatic one, committed after it or rolled back when it fails. The
// connection keeps the platform's defaults: results are fetched whole, the
// connection connects itself when a command needs it (also after it was
// lost; while an explicit transaction lost with it is not rolled back,
// commands raise the loss again as EFDDBEngineException, isConnectionLost),
// and Close() commits an explicit transaction still open, unless it
// runs while an exception leaves the scope (a destructor or guard on the way
// out of a failure), which rolls it back.
//
// Used from one thread; only LastActivity may be read from another.
#include "platform/base/Variant.h"
#include "platform/db/TFDConnectionParams.h"

#include <QDateTime>
#include <QStringList>
#include <exception>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Firebird {
class IAttachment;
class ITransaction;
} // namespace Firebird
class TFDCommand;
class TFDParams;
class EFDDBEngineException;
class IFDRowSink;

class TFDConnection {
public:
    // Seconds an attach through a server waits for it to answer.
    static constexpr int kTempoConexao = 15;

    using Clock = std::function<QDateTime()>;
    using Handler = std::function<void(TFDConnection&)>;

    struct TOptions {
        bool AutoConnect = true;        // a command on a closed connection connects it
        bool CommitOnDisconnect = true; // Close() commits an open explicit transaction (else rolls it back);
                                        // never while an exception unwinds
        bool TrimFixedChar = true;      // CHAR(n) values lose their trailing blanks
    };

    // `clock` gives the activity stamps (now when empty).
    explicit TFDConnection(Clock clock = {});
    ~TFDConnection(); // closes; errors at that point are dropped
    TFDConnection(const TFDConnection&) = delete;
    TFDConnection& operator=(const TFDConnection&) = delete;

    // DriverID "FB", CharacterSet "WIN1252" and SQLDialect "3" are preset.
    TFDConnectionParams& Params() { return m_params; }
    const TFDConnectionParams& Params() const { return m_params; }
    TOptions& Options() { return m_options; }

    // Run by Open(): before attaching (may still change Params) and after.
    void SetBeforeConnect(Handler h) { m_beforeConnect = std::move(h); }
    void SetAfterConnect(Handler h) { m_afterConnect = std::move(h); }

    // Nothing when already open. Raises EFDDBEngineException when the engine
    // refuses (kind ekCannotOpenDatabase, ekServerGone, ekUserPwdInvalid ...)
    // and EFDException when no Database is set.
    void Open();
    void Close();
    bool Connected() const { return m_att != nullptr; }
    void SetConnected(bool on) { on ? Open() : Close(); }

    // Creates the database file `path` (WIN1252, dialect 3) with the user of
    // Params and leaves the connection open on it; Database becomes `path`.
    void CreateDatabase(const QString& path, const QString& charset = QStringLiteral("WIN1252"), int pageSize = 8192);

    // Explicit transaction. StartTransaction raises when one is active;
    // Commit, CommitRetaining and Rollback do nothing when none is. A snapshot
    // sees the data as it was when it started; CommitRetaining commits and
    // keeps that view.
    enum class TIsolation { ReadCommitted, Snapshot };
    void StartTransaction(TIsolation isolation = TIsolation::ReadCommitted);
    void CommitRetaining();
    void Commit();
    void Rollback();
    bool InTransaction() const { return m_tx != nullptr || m_txLost != nullptr; }
    // Runs `work` in a transaction of its own, read committed, that waits up
    // to `lockTimeoutSeconds` for a row another transaction holds (then
    // raises ekRecordLocked), and commits it; an explicit transaction open
    // meanwhile is set aside, its view and handlers kept, and taken back
    // after. Just before that commit the one set aside is committed
    // retaining its view (what it did then on disk first). When `work` or a
    // commit raises, its transaction is rolled back; when the holder of the
    // row ended and saved it before the wait ran out, `work` runs again in a
    // new one (twice at most). Commands of `work` run in it; `work` starts no
    // transaction and may run more than once.
    void RunInOwnTransaction(int lockTimeoutSeconds, const std::function<void()>& work);
    // Called once when the explicit transaction open now ends: committed
    // true, or false when it was rolled back or lost (also by Close()).
    // Nothing happens when none is open. The handler must not raise.
    void OnTransactionEnd(std::function<void(bool committed)> handler);

    // Runs a statement; `params` are the values of its :NAME parameters in the
    // order of their first appearance. Returns the rows affected.
    qint64 ExecSQL(const QString& sql, const std::vector<Variant>& params = {});
    // The first column of the first row; null when there is no row.
    Variant ExecSQLScalar(const QString& sql, const std::vector<Variant>& params = {});
    // Opens a query into `sink`, `bind` giving its :NAME parameters their
    // values; its statement is kept prepared as those of ExecSQL are, so that
    // a query opened again in the transaction is not prepared again. Returns
    // the rows fetched.
    qint64 Open(const QString& sql, const std::function<void(TFDParams&)>& bind, IFDRowSink& sink);
    // Inside an explicit transaction the statements of the latest texts run
    // through ExecSQL, ExecSQLScalar and Open stay prepared (definitions excepted)
    // until it ends, so that a repeated text is prepared once. They are prepared again after a reconnect and after a
    // definition (DDL) ran through this connection; one that the engine finds
    // out of date is prepared again and run once more. The engine goes on
    // running a kept statement as prepared when another connection changes
    // the definitions: those are seen after a reconnect.
    static constexpr int StatementCacheSize = 32;

    // The primary-key columns of a table, in key order (empty when it has
    // none); read once per table from the engine's catalogue and kept.
    const QStringList& PrimaryKeyColumns(const QString& table);

    // In local time.
    QDateTime LastActivity() const;
    // LastActivity := now. Done at creation, on connect, and before every
    // query opens and every statement runs.
    void UpdateActivity();

private:
    friend class TFDCommand;

    // The transaction a command runs in: the explicit one, or an automatic one
    // that commit() commits and that is rolled back when not committed.
    class AutoTransaction {
    public:
        explicit AutoTransaction(TFDConnection& c);
        ~AutoTransaction();
        AutoTransaction(const AutoTransaction&) = delete;
        AutoTransaction& operator=(const AutoTransaction&) = delete;
        Firebird::ITransaction* get() const { return m_tx; }
        Firebird::IAttachment* attachment() const { return m_att; }
        void commit();

    private:
        Firebird::IAttachment* m_att;
        Firebird::ITransaction* m_tx;
        bool m_own;
    };

    // The attachment, connecting when allowed; raises otherwise.
    Firebird::IAttachment* attachment();
    Firebird::ITransaction* beginTransaction(TIsolation isolation = TIsolation::ReadCommitted);
    Firebird::ITransaction* beginWaitingTransaction(int lockTimeoutSeconds);
    void attach(bool create, int pageSize, const QString& charset);
    // After an engine error has left every inner scope: when it says the
    // connection is gone, drops every handle (the next command reconnects).
    void noteError(const EFDDBEngineException& e);
    void connectionLost(const EFDDBEngineException& e);
    void addCommand(TFDCommand* c) { m_commands.push_back(c); }
    void removeCommand(TFDCommand* c);
    void transactionEnded(bool committed);

    // A statement kept prepared for ExecSQL / ExecSQLScalar.
    struct CachedStatement {
        std::unique_ptr<TFDCommand> cmd;
        bool busy = false; // running (a connect step may run others meanwhile)
    };
    // `bind` sets the parameters of the command, `run` runs it.
    template <typename Bind, typename Run>
    qint64 runCached(const QString& sql, Bind&& bind, Run&& run);
    // Before a definition runs (the kept statements would hold its objects)
    // and after one is committed: the kept statements are prepared anew.
    void definitionRuns(const TFDCommand* definition);
    void unprepareCached(const TFDCommand* except);

    TFDConnectionParams m_params;
    TOptions m_options;
    Handler m_beforeConnect;
    Handler m_afterConnect;
    Firebird::IAttachment* m_att = nullptr;
    Firebird::ITransaction* m_tx = nullptr; // the explicit transaction
    // The error that took the connection with an explicit transaction open.
    std::unique_ptr<EFDDBEngineException> m_txLost;
    std::vector<std::function<void(bool)>> m_txEndHandlers;
    std::vector<TFDCommand*> m_commands;
    std::list<CachedStatement> m_cache; // the most recently used first
    bool m_definitionInTransaction = false; // a definition ran in the explicit transaction
    Clock m_clock;
    // Exceptions in flight when the connection was made: more at Close()
    // means it runs while an exception unwinds.
    int m_uncaughtAtCreation = std::uncaught_exceptions();
    std::map<QString, QStringList> m_primaryKeys;
    mutable std::mutex m_activityMutex;
    QDateTime m_lastActivity;
};
