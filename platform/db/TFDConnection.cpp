#include "platform/db/TFDConnection.h"

#include "platform/base/Exception.h"
#include "platform/db/FbStatus.h"
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDRowCollector.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>
#include <unistd.h>

using namespace Firebird;

namespace TFDConnection_ {

// Read committed with record versions; no wait, so that a conflict raises at once.
const unsigned char transactionParams[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                           isc_tpb_rec_version, isc_tpb_nowait};
// One view of the data for the whole transaction: what other connections
// commit meanwhile stays out of sight.
const unsigned char snapshotParams[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_nowait};

// Ends a transaction whatever happens; returns the error of a failed commit.
std::optional<EFDDBEngineException> endTransaction(ITransaction* tx, bool commit)
{
    std::optional<EFDDBEngineException> failure;
    FbStatus st;
    if (commit) {
        tx->commit(&st); // releases the transaction when it succeeds
        if (!st.failed())
            return failure;
        failure = st.exception();
    }
    FbStatus st2;
    tx->rollback(&st2);
    if (st2.failed())
        tx->release();
    return failure;
}

} // namespace TFDConnection_
namespace TFDConnection_ {

// The engine no longer knows the statement, or its definitions changed.
bool isStaleStatement(const EFDDBEngineException& e)
{
    return e.hasGdsCode(isc_bad_stmt_handle) || e.hasGdsCode(isc_bad_req_handle) || e.hasGdsCode(isc_unprepared_stmt)
        || e.hasGdsCode(isc_obsolete_metadata);
}

} // namespace TFDConnection_

TFDConnection::TFDConnection(Clock clock) : m_clock(std::move(clock))
{
    // Stamped before every statement: the universal time costs no look-up of
    // the machine's time zone; LastActivity gives it in local time.
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTimeUtc(); };
    m_params.SetValue(QStringLiteral("DriverID"), QStringLiteral("FB"));
    m_params.SetValue(QStringLiteral("CharacterSet"), QStringLiteral("WIN1252"));
    m_params.SetValue(QStringLiteral("SQLDialect"), QStringLiteral("3"));
    UpdateActivity();
}

TFDConnection::~TFDConnection()
{
    for (TFDCommand* c : m_commands) {
        c->dropStatement(Connected());
        c->m_conn = nullptr;
    }
    m_commands.clear();
    try {
        Close();
    } catch (...) {
        // Nothing sensible is left to do with an error while being destroyed.
    }
}

void TFDConnection::Open()
{
    if (m_att)
        return;
    if (m_beforeConnect)
        m_beforeConnect(*this);
    attach(false, 0, QString());
    UpdateActivity();
    if (m_afterConnect)
        m_afterConnect(*this);
}

void TFDConnection::CreateDatabase(const QString& path, const QString& charset, int pageSize)
{
    Close();
    m_params.SetDatabase(path);
    attach(true, pageSize, charset);
    UpdateActivity();
}

void TFDConnection::attach(bool create, int pageSize, const QString& charset)
{
    const QString database = m_params.Database().trimmed();
    if (database.isEmpty())
        throw EFDException(QStringLiteral("The connection has no Database to open"));
    // The keys kept belong to the database last opened.
    m_primaryKeys.clear();
    const QString cs = m_params.Value(u"CharacterSet").trimmed();
    if (!cs.isEmpty() && cs.compare(QLatin1String("WIN1252"), Qt::CaseInsensitive) != 0)
        throw EFDException(QStringLiteral("CharacterSet '%1' is not supported: connections use WIN1252").arg(cs));
    const QString dialect = m_params.Value(u"SQLDialect").trimmed();
    if (!dialect.isEmpty() && dialect != QLatin1String("3"))
        throw EFDException(QStringLiteral("SQLDialect '%1' is not supported: connections use dialect 3").arg(dialect));

    FbStatus st;
    IXpbBuilder* dpb = FbClient::util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    st.check();
    struct Disposer {
        IXpbBuilder* b;
        ~Disposer() { b->dispose(); }
    } disposer{dpb};
    auto addText = [&](unsigned char tag, const QString& value) {
        if (!value.isEmpty())
            dpb->insertString(&st, tag, value.toUtf8().constData());
    };
    dpb->insertTag(&st, isc_dpb_utf8_filename);
    // A file of this machine is opened by the embedded engine, or through a
    // server here when one holds it: the network provider declines such a
    // name, but only after working out its login keys on every attach.
    if (database.startsWith(QLatin1Char('/')))
        dpb->insertString(&st, isc_dpb_config, "Providers = Engine12, Loopback");
    addText(isc_dpb_user_name, m_params.UserName());
    addText(isc_dpb_password, m_params.Password());
    addText(isc_dpb_sql_role_name, m_params.RoleName());
    dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1252");
    dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
    // Who is attached, for the monitoring tables (the remote client sends
    // this by itself; the embedded engine only knows what it is told).
    QString programa = m_params.Value(u"ApplicationName").trimmed();
    if (programa.isEmpty() && QCoreApplication::instance())
        programa = QCoreApplication::applicationFilePath();
    addText(isc_dpb_process_name, programa);
    dpb->insertInt(&st, isc_dpb_process_id, int(::getpid()));
    // Through a server: one that takes the connection and never answers
    // would hold the start for the client's default (three minutes).
    if (!database.startsWith(QLatin1Char('/')))
        dpb->insertInt(&st, isc_dpb_connect_timeout, kTempoConexao);
    if (create) {
        dpb->insertInt(&st, isc_dpb_page_size, pageSize);
        addText(isc_dpb_set_db_charset, charset);
        dpb->insertInt(&st, isc_dpb_set_db_sql_dialect, 3);
    }
    st.check();
    const QByteArray file = database.toUtf8();
    const unsigned length = dpb->getBufferLength(&st);
    const unsigned char* buffer = dpb->getBuffer(&st);
    st.check();
    IProvider* provider = FbClient::provider();
    IAttachment* att = create ? provider->createDatabase(&st, file.constData(), length, buffer)
                              : provider->attachDatabase(&st, file.constData(), length, buffer);
    st.check();
    m_att = att;
}

void TFDConnection::Close()
{
    if (!m_att) {
        m_txLost.reset();
        return;
    }
    for (TFDCommand* c : m_commands)
        c->dropStatement(true);
    std::optional<EFDDBEngineException> failure;
    if (m_tx) {
        // Work cut short by an exception is never committed on the way out.
        const bool unwinding = std::uncaught_exceptions() > m_uncaughtAtCreation;
        failure = TFDConnection_::endTransaction(m_tx, m_options.CommitOnDisconnect && !unwinding);
        m_tx = nullptr;
        transactionEnded(m_options.CommitOnDisconnect && !failure);
    }
    FbStatus st;
    m_att->detach(&st); // releases the attachment when it succeeds
    if (st.failed())
        m_att->release();
    m_att = nullptr;
    m_txLost.reset();
    m_definitionInTransaction = false;
    if (failure)
        throw *failure;
}

IAttachment* TFDConnection::attachment()
{
    if (m_txLost)
        // With the loss's own codes: callers and the error handler take it for the lost connection it is.
        throw EFDDBEngineException(
            QStringLiteral("The connection was lost with a transaction open; its work was undone. Roll it back to go on"),
            m_txLost->gdsCodes(), m_txLost->sqlCode(), m_txLost->sqlState());
    if (!m_att) {
        if (!m_options.AutoConnect)
            throw EFDException(QStringLiteral("The connection is closed"));
        Open();
    }
    return m_att;
}

ITransaction* TFDConnection::beginTransaction(TIsolation isolation)
{
    FbStatus st;
    ITransaction* tx = isolation == TIsolation::Snapshot
                           ? m_att->startTransaction(&st, sizeof TFDConnection_::snapshotParams,
                                                     TFDConnection_::snapshotParams)
                           : m_att->startTransaction(&st, sizeof TFDConnection_::transactionParams,
                                                     TFDConnection_::transactionParams);
    st.check();
    return tx;
}

ITransaction* TFDConnection::beginWaitingTransaction(int lockTimeoutSeconds)
{
    const unsigned char segundos = static_cast<unsigned char>(std::clamp(lockTimeoutSeconds, 1, 255));
    const unsigned char tpb[] = {isc_tpb_version3,     isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                 isc_tpb_wait,         isc_tpb_lock_timeout, 1, segundos};
    FbStatus st;
    ITransaction* tx = m_att->startTransaction(&st, sizeof tpb, tpb);
    st.check();
    return tx;
}

void TFDConnection::RunInOwnTransaction(int lockTimeoutSeconds, const std::function<void()>& work)
{
    attachment();
    ITransaction* const outer = m_tx;
    auto outerHandlers = std::move(m_txEndHandlers);
    m_txEndHandlers.clear();
    const bool outerDefinition = std::exchange(m_definitionInTransaction, false);
    const auto takeBack = [&] {
        if (!outer)
            return;
        if (!m_att) {
            // The connection went with the own transaction: the one set aside is lost too.
            outer->release();
            m_txEndHandlers = std::move(outerHandlers);
            transactionEnded(false);
            return;
        }
        m_tx = outer;
        m_txEndHandlers = std::move(outerHandlers);
        m_definitionInTransaction = outerDefinition;
    };
    for (int attempt = 1;; ++attempt) {
        ITransaction* own = nullptr;
        try {
            own = beginWaitingTransaction(lockTimeoutSeconds);
        } catch (const EFDDBEngineException& e) {
            noteError(e);
            takeBack();
            throw;
        }
        m_tx = own;
        const auto started = std::chrono::steady_clock::now();
        const auto undo = [&] {
            if (m_tx != own)
                return;
            try {
                Rollback();
            } catch (...) {
                // The error of the work is the one that counts.
            }
        };
        try {
            work();
            if (outer) {
                // What the one set aside did, and the old record versions it
                // cleaned on its way, on disk before this one's rows: a killed
                // embedded engine leaves no index out of step with its table.
                FbStatus st;
                outer->commitRetaining(&st);
                if (st.failed()) {
                    EFDDBEngineException e = st.exception();
                    noteError(e);
                    throw e;
                }
                auto settled = std::move(outerHandlers);
                outerHandlers.clear();
                for (auto& h : settled)
                    h(true);
            }
            Commit();
            break;
        } catch (const EFDDBEngineException& e) {
            undo();
            // A wait that ended with the holder's commit is answered as an
            // update conflict before the time ran out: the row is free now.
            // (The engine's own time-out may fire a little early: four fifths.)
            const auto wait = std::chrono::milliseconds(800 * std::clamp(lockTimeoutSeconds, 1, 255));
            const bool freed =
                e.isDeadlock() && m_att && attempt < 3 && std::chrono::steady_clock::now() - started < wait;
            if (!freed) {
                takeBack();
                throw;
            }
        } catch (...) {
            undo();
            takeBack();
            throw;
        }
    }
    takeBack();
}

void TFDConnection::StartTransaction(TIsolation isolation)
{
    attachment();
    if (m_tx)
        throw EFDException(QStringLiteral("A transaction is already active"));
    try {
        m_tx = beginTransaction(isolation);
    } catch (const EFDDBEngineException& e) {
        noteError(e);
        throw;
    }
}

void TFDConnection::CommitRetaining()
{
    if (m_txLost)
        attachment(); // raises
    if (!m_tx)
        return;
    FbStatus st;
    m_tx->commitRetaining(&st);
    if (st.failed()) {
        EFDDBEngineException e = st.exception();
        noteError(e);
        throw e;
    }
    // What was applied so far is stored for good, whatever ends the transaction.
    transactionEnded(true);
}

void TFDConnection::Commit()
{
    if (m_txLost)
        attachment(); // raises
    if (!m_tx)
        return;
    FbStatus st;
    m_tx->commit(&st);
    if (st.failed()) {
        // The transaction stays open: the caller decides whether to roll it back.
        EFDDBEngineException e = st.exception();
        noteError(e);
        throw e;
    }
    m_tx = nullptr;
    if (m_definitionInTransaction) {
        // Statements prepared before the commit saw the old definitions.
        m_definitionInTransaction = false;
        unprepareCached(nullptr);
    }
    transactionEnded(true);
}

void TFDConnection::Rollback()
{
    m_txLost.reset();
    m_definitionInTransaction = false;
    if (!m_tx)
        return;
    ITransaction* tx = m_tx;
    m_tx = nullptr;
    FbStatus st;
    tx->rollback(&st);
    // Its work is undone even when the engine reports an error here.
    transactionEnded(false);
    if (st.failed()) {
        tx->release();
        EFDDBEngineException e = st.exception();
        noteError(e);
        if (!e.isConnectionLost()) // a lost connection has undone the work anyway
            throw e;
    }
}

void TFDConnection::noteError(const EFDDBEngineException& e)
{
    if (e.isConnectionLost())
        connectionLost(e);
}

void TFDConnection::connectionLost(const EFDDBEngineException& e)
{
    for (TFDCommand* c : m_commands)
        c->dropStatement(false);
    if (m_tx) {
        m_tx->release();
        m_tx = nullptr;
        m_txLost = std::make_unique<EFDDBEngineException>(e);
        transactionEnded(false);
    }
    if (m_att) {
        m_att->release();
        m_att = nullptr;
    }
}

void TFDConnection::OnTransactionEnd(std::function<void(bool committed)> handler)
{
    if (m_tx && handler)
        m_txEndHandlers.push_back(std::move(handler));
}

void TFDConnection::transactionEnded(bool committed)
{
    // The statements kept for the transaction go with it.
    m_cache.remove_if([](const CachedStatement& e) { return !e.busy; });
    auto handlers = std::move(m_txEndHandlers);
    m_txEndHandlers.clear();
    for (auto& h : handlers)
        h(committed);
}

void TFDConnection::removeCommand(TFDCommand* c)
{
    std::erase(m_commands, c);
}

template <typename Bind, typename Run>
qint64 TFDConnection::runCached(const QString& sql, Bind&& bind, Run&& run)
{
    if (!m_tx) {
        // Outside an explicit transaction nothing stays prepared: a kept
        // statement would hold its tables, and the suite's other programs
        // could not change their structure while this one is open.
        TFDCommand cmd(*this);
        cmd.SetCommandText(sql);
        bind(cmd);
        return run(cmd);
    }
    auto it = std::find_if(m_cache.begin(), m_cache.end(),
                           [&](const CachedStatement& e) { return e.cmd->CommandText() == sql; });
    if (it != m_cache.end() && it->busy) {
        // The same text is running further up (from a connect step): a command of its own.
        TFDCommand cmd(*this);
        cmd.SetCommandText(sql);
        bind(cmd);
        return run(cmd);
    }
    if (it != m_cache.end()) {
        m_cache.splice(m_cache.begin(), m_cache, it);
    } else {
        auto cmd = std::make_unique<TFDCommand>(*this);
        cmd->SetCommandText(sql);
        m_cache.push_front({std::move(cmd)});
        // The least recently used go; one still running stays.
        for (auto old = std::prev(m_cache.end()); int(m_cache.size()) > StatementCacheSize && old != m_cache.begin();) {
            auto victim = old--;
            if (!victim->busy)
                m_cache.erase(victim);
        }
    }
    it = m_cache.begin();
    TFDCommand& cmd = *it->cmd;
    struct Busy {
        CachedStatement* e;
        ~Busy()
        {
            if (e)
                e->busy = false;
        }
    } busy{&*it};
    it->busy = true;
    bind(cmd);
    const bool reused = cmd.Prepared();
    qint64 result;
    try {
        result = run(cmd);
    } catch (const EFDDBEngineException& e) {
        // Out of date after a change of definitions elsewhere: nothing ran, so once more.
        if (!reused || !Connected() || !TFDConnection_::isStaleStatement(e))
            throw;
        cmd.Unprepare();
        result = run(cmd);
    }
    if (cmd.m_type == isc_info_sql_stmt_ddl) {
        busy.e = nullptr;
        m_cache.erase(it); // definitions are seldom run twice
    }
    return result;
}

qint64 TFDConnection::ExecSQL(const QString& sql, const std::vector<Variant>& params)
{
    return runCached(
        sql, [&params](TFDCommand& cmd) { cmd.SetParamValues(params); }, [](TFDCommand& cmd) { return cmd.Execute(); });
}

Variant TFDConnection::ExecSQLScalar(const QString& sql, const std::vector<Variant>& params)
{
    Variant value;
    runCached(sql, [&params](TFDCommand& cmd) { cmd.SetParamValues(params); }, [&value](TFDCommand& cmd) {
        TFDRowCollector rows(1);
        cmd.Open(rows);
        value = rows.Rows().empty() || rows.Rows().front().empty() ? Variant() : rows.Rows().front().front();
        return qint64(0);
    });
    return value;
}

qint64 TFDConnection::Open(const QString& sql, const std::function<void(TFDParams&)>& bind, IFDRowSink& sink)
{
    return runCached(
        sql, [&bind](TFDCommand& cmd) { bind(cmd.Params()); }, [&sink](TFDCommand& cmd) { return cmd.Open(sink); });
}

void TFDConnection::definitionRuns(const TFDCommand* definition)
{
    if (m_tx)
        m_definitionInTransaction = true; // takes effect at the commit
    unprepareCached(definition);
}

void TFDConnection::unprepareCached(const TFDCommand* except)
{
    for (CachedStatement& e : m_cache)
        if (e.cmd.get() != except && !e.busy)
            e.cmd->Unprepare();
}

QDateTime TFDConnection::LastActivity() const
{
    std::lock_guard lock(m_activityMutex);
    return m_lastActivity.toLocalTime();
}

void TFDConnection::UpdateActivity()
{
    QDateTime now = m_clock();
    std::lock_guard lock(m_activityMutex);
    m_lastActivity = std::move(now);
}

TFDConnection::AutoTransaction::AutoTransaction(TFDConnection& c) : m_att(c.attachment()), m_tx(c.m_tx), m_own(false)
{
    if (!m_tx) {
        m_tx = c.beginTransaction();
        m_own = true;
    }
}

TFDConnection::AutoTransaction::~AutoTransaction()
{
    if (m_own && m_tx) {
        try {
            TFDConnection_::endTransaction(m_tx, false);
        } catch (...) {
        }
    }
}

void TFDConnection::AutoTransaction::commit()
{
    if (!m_own || !m_tx)
        return;
    FbStatus st;
    m_tx->commit(&st);
    st.check(); // on failure the destructor rolls back
    m_tx = nullptr;
}

const QStringList& TFDConnection::PrimaryKeyColumns(const QString& table)
{
    const QString key = table.toUpper();
    auto it = m_primaryKeys.find(key);
    if (it != m_primaryKeys.end())
        return it->second;
    TFDCommand cmd(*this);
    cmd.SetCommandText(QStringLiteral(
        "SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
        "WHERE C.RDB$RELATION_NAME = :TABELA AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
        "ORDER BY S.RDB$FIELD_POSITION"));
    cmd.Params().ParamByName(u"TABELA").SetValue(Variant(table));
    TFDRowCollector rows;
    cmd.Open(rows);
    QStringList columns;
    for (const auto& r : rows.TakeRows())
        columns << r[0].toString();
    return m_primaryKeys.emplace(key, columns).first->second;
}
