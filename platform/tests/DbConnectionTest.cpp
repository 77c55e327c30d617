/*
 * Takes TFDConnection through its life: opening and its failures, automatic and explicit
 * transactions, reconnecting after a close or a loss, and giving up on a silent server. In the
 * shared fixture conn changes one row, and a second connection reads it to tell what is really
 * committed; the fixture for lost connections also ends conn from outside. Statements connect by
 * themselves and, outside a transaction, commit by themselves, so many tests never call Open. The
 * plain TEST cases build their own connections.
 */
#include "DbTestSupport.h"

#include "platform/db/EFDDBEngineException.h"

#include <QDir>
#include <QElapsedTimer>
#include <functional>
#include <optional>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace DbConnectionTest_ {

using Kind = EFDDBEngineException::Kind;

// Returns the kind of the engine error, checking on the way that the connection stays closed and
// that the message does not show the password. If the open succeeds, it records a failure and
// returns ekOther, a kind no caller here expects. Exceptions of other classes pass through to the
// test.
EFDDBEngineException::Kind openFailure(const QString& database)
{
    TFDConnection c;
    DbTestSupport::useTestUser(c);
    c.Params().SetDatabase(database);
    // Set after useTestUser, so that the text searched for in the message is the password in
    // force.
    c.Params().SetPassword("s3cr3t-pw");
    try {
        c.Open();
    } catch (const EFDDBEngineException& e) {
        EXPECT_FALSE(c.Connected());
        EXPECT_FALSE(e.Message().contains("s3cr3t-pw"));
        return e.kind();
    }
    ADD_FAILURE() << "opened " << database.toStdString();
    return Kind::ekOther;
}

TEST(DbConnectionOpen, FailuresTellWhatWentWrong)
{
    QTemporaryDir dir;
    EXPECT_EQ(openFailure(dir.filePath("missing/none.fdb")), Kind::ekCannotOpenDatabase);
    QFile notADatabase(dir.filePath("junk.fdb"));
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    // The file exists and can be read but holds no database; the kind is still the same as for a
    // missing path.
    notADatabase.write(QByteArray(8192, 'x'));
    notADatabase.close();
    EXPECT_EQ(openFailure(notADatabase.fileName()), Kind::ekCannotOpenDatabase);
    // Nothing listens on port 1: refused at once.
    EXPECT_EQ(openFailure("127.0.0.1/1:x.fdb"), Kind::ekServerGone);

    // Without a database name both ways in are refused, Open itself and a statement that would
    // connect on its own.
    TFDConnection noDatabase;
    EXPECT_THROW(noDatabase.Open(), EFDException);
    EXPECT_THROW(noDatabase.ExecSQL("select 1 from rdb$database"), EFDException);
}

TEST(DbConnectionParams, MaskedTextHidesUserAndPassword)
{
    TFDConnection c;
    c.Params().SetDatabase("srv:/dados/ARQ2024/KWIM2024.FDB");
    c.Params().SetUserName("APPUSER");
    c.Params().SetPassword("s3cr3t");
    c.Params().SetValue("ROLENAME", "RoleName");
    // User and password show the same run of asterisks although their lengths differ, so the
    // length is not given away either. The three defaults come first, then the entries in the
    // order they were set.
    EXPECT_EQ(c.Params().MaskedText(), "DriverID=FB\nCharacterSet=WIN1252\nSQLDialect=3\n"
                                       "Database=srv:/dados/ARQ2024/KWIM2024.FDB\nUser_Name=***********\n"
                                       "Password=***********\nROLENAME=RoleName");
    EXPECT_EQ(c.Params().RoleName(), "RoleName"); // names compare without regard to case
}

TEST(DbConnectionParams, OnlyWin1252AndDialect3AreSpoken)
{
    QTemporaryDir dir;
    TFDConnection c;
    c.Params().SetValue("CharacterSet", "UTF8");
    EXPECT_THROW(c.CreateDatabase(dir.filePath("x.fdb")), EFDException);
    // UTF8 is taken back before the dialect changes, so it cannot be the cause of the second
    // refusal.
    c.Params().SetValue("CharacterSet", "win1252");
    c.Params().SetValue("SQLDialect", "1");
    EXPECT_THROW(c.CreateDatabase(dir.filePath("x.fdb")), EFDException);
    // Both refusals come before a file is created.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.fdb")));
}

// Each test starts from one committed row, id 1 with v 10; the expected values below are counted
// from there.
class DbConnection : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        conn.ExecSQL("create table t (id integer not null primary key, v integer)");
        conn.ExecSQL("insert into t values (1, 10)");
    }
    // Another connection to the same database, owned by the caller and not yet open: it connects
    // at its first statement or StartTransaction.
    std::unique_ptr<TFDConnection> second()
    {
        auto c = std::make_unique<TFDConnection>();
        DbTestSupport::useTestUser(*c);
        c->Params().SetDatabase(dbPath());
        return c;
    }
    qint64 valueSeenByAnother()
    {
        // The temporary connection lives until the value is read. Being new on each call, it has
        // no older transaction that could hide a change, and it sees what is committed, not what
        // conn has pending.
        return second()->ExecSQLScalar("select v from t where id = 1").toInt64();
    }
};

TEST_F(DbConnection, StatementsOutsideATransactionCommitAtOnce)
{
    EXPECT_FALSE(conn.InTransaction());
    EXPECT_EQ(conn.ExecSQL("update t set v = 11"), 1);
    EXPECT_FALSE(conn.InTransaction());
    EXPECT_EQ(valueSeenByAnother(), 11);
}

TEST_F(DbConnection, ExplicitTransactionsCommitOrUndo)
{
    conn.StartTransaction();
    // Transactions do not nest, and the refusal leaves the first one open for the update that
    // follows.
    EXPECT_THROW(conn.StartTransaction(), EFDException);
    conn.ExecSQL("update t set v = 20");
    EXPECT_EQ(conn.ExecSQLScalar("select v from t").toInt64(), 20); // own changes are seen
    EXPECT_EQ(valueSeenByAnother(), 10);
    conn.Rollback();
    EXPECT_FALSE(conn.InTransaction());
    EXPECT_EQ(conn.ExecSQLScalar("select v from t").toInt64(), 10);

    conn.StartTransaction();
    conn.ExecSQL("update t set v = 30");
    conn.Commit();
    EXPECT_EQ(valueSeenByAnother(), 30);

    // An error inside leaves the transaction to the caller.
    conn.StartTransaction();
    conn.ExecSQL("update t set v = 40");
    // The duplicate key undoes the insert alone; v = 40 stays pending and the Commit below still
    // saves it.
    EXPECT_THROW(conn.ExecSQL("insert into t values (1, 0)"), EFDDBEngineException);
    EXPECT_TRUE(conn.InTransaction());
    conn.Commit();
    EXPECT_EQ(valueSeenByAnother(), 40);

    // Closing with a transaction open commits it.
    conn.StartTransaction();
    conn.ExecSQL("update t set v = 50");
    conn.Close();
    EXPECT_EQ(valueSeenByAnother(), 50);
}

TEST_F(DbConnection, TwoWritersOfOneRowConflictAtOnce)
{
    conn.StartTransaction();
    conn.ExecSQL("update t set v = 2 where id = 1");
    auto other = second();
    try {
        // Outside a transaction this update runs in an automatic one, which does not wait for the
        // row that conn holds.
        other->ExecSQL("update t set v = 3 where id = 1");
        FAIL() << "no conflict";
    } catch (const EFDDBEngineException& e) {
        EXPECT_TRUE(e.isDeadlock()) << e.what();
        // One error answers to both isDeadlock and ekRecordLocked, so a handler can ask either
        // way.
        EXPECT_EQ(e.kind(), Kind::ekRecordLocked);
        EXPECT_TRUE(e.Message().toUpper().contains("DEADLOCK")) << e.what();
    }
    EXPECT_FALSE(other->InTransaction()); // its automatic transaction was rolled back
    conn.Commit();
    EXPECT_EQ(other->ExecSQL("update t set v = 3 where id = 1"), 1);
}

// Writes beside a snapshot in a transaction of their own: a row another
// connection saved after the snapshot began is updated, one it holds is
// waited for and then refused, and the snapshot keeps its view.
TEST_F(DbConnection, AnOwnTransactionBesideASnapshotWaitsAndKeepsTheView)
{
    conn.StartTransaction(TFDConnection::TIsolation::Snapshot);
    // Takes the outcome handed to the callback, so it turns true just when a transaction ends with
    // a commit.
    bool settled = false;
    conn.OnTransactionEnd([&](bool committed) { settled = committed; });
    EXPECT_EQ(conn.ExecSQLScalar("select v from t where id = 1").toInt64(), 10);
    auto other = second();
    // Commits at once: the newest value is now 11, while the snapshot of conn goes on seeing 10.
    other->ExecSQL("update t set v = 11 where id = 1");
    // The snapshot itself could not write the row any more.
    EXPECT_THROW(conn.ExecSQL("update t set v = 12 where id = 1"), EFDDBEngineException);

    // Works on the newest committed row, so 11 + 1 = 12; counted from the snapshot's view it would
    // be 11.
    conn.RunInOwnTransaction(1, [&] { EXPECT_EQ(conn.ExecSQL("update t set v = v + 1 where id = 1"), 1); });
    EXPECT_TRUE(conn.InTransaction());
    EXPECT_EQ(valueSeenByAnother(), 12);
    EXPECT_EQ(conn.ExecSQLScalar("select v from t where id = 1").toInt64(), 10); // the view kept
    EXPECT_TRUE(settled); // what the snapshot did is committed before

    other->StartTransaction();
    other->ExecSQL("update t set v = 20 where id = 1");
    try {
        // The row is held with an uncommitted 20, so the wait, bounded by the first argument, runs
        // out.
        conn.RunInOwnTransaction(1, [&] { conn.ExecSQL("update t set v = 30 where id = 1"); });
        FAIL() << "no wait ran out";
    } catch (const EFDDBEngineException& e) {
        EXPECT_EQ(e.kind(), Kind::ekRecordLocked) << e.what();
    }
    // The failed attempt ended its own transaction and not the snapshot, which still reads 10.
    EXPECT_TRUE(conn.InTransaction());
    EXPECT_EQ(conn.ExecSQLScalar("select v from t where id = 1").toInt64(), 10);
    other->Rollback();
    conn.Commit();
    EXPECT_EQ(valueSeenByAnother(), 12);

    // A holder that saves while this one waits: the row is written, not refused.
    other->StartTransaction();
    other->ExecSQL("update t set v = 14 where id = 1");
    // From here to the join, other belongs to this thread, which commits it; a connection of its
    // own does the looking.
    std::thread saves([&] {
        auto monitor = second();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (bool waiting = false; !waiting && std::chrono::steady_clock::now() < limit;) {
            monitor->StartTransaction();
            waiting = monitor->ExecSQLScalar("select count(*) from mon$statements s where s.mon$state = 1 "
                                             "and s.mon$sql_text containing 'v = v * 2'")
                          .toInt64()
                      > 0;
            monitor->Commit();
            std::this_thread::yield();
        }
        other->Commit();
    });
    // The 28 checked below is 14 * 2, the row as the other connection saved it; from the 12 before
    // that the result would be 24.
    conn.RunInOwnTransaction(20, [&] { conn.ExecSQL("update t set v = v * 2 where id = 1"); });
    // Has to come before other is used again or destroyed, since the thread refers to it.
    saves.join();
    EXPECT_EQ(valueSeenByAnother(), 28);

    // With no transaction open it is just one that waits.
    conn.RunInOwnTransaction(1, [&] { conn.ExecSQL("update t set v = 13 where id = 1"); });
    EXPECT_FALSE(conn.InTransaction());
    EXPECT_EQ(valueSeenByAnother(), 13);
}

TEST_F(DbConnection, ConnectsByItselfAndRunsTheConnectSteps)
{
    conn.Close();
    QStringList steps;
    // Left empty on purpose: the path is read after the before hook has run, which fills it in.
    conn.Params().SetDatabase(QString());
    conn.SetBeforeConnect([&](TFDConnection& c) {
        steps << "before:" + QString::number(c.Connected());
        c.Params().SetDatabase(dbPath()); // as the main connection finds its path
    });
    conn.SetAfterConnect([&](TFDConnection& c) {
        steps << "after:" + QString::number(c.Connected());
        // Runs on the connection just opened and starts no second connect, as the single entry per
        // hook shows. It makes v 11 before the select that caused the connect reads it.
        c.ExecSQL("update t set v = v + 1");
    });
    EXPECT_EQ(conn.ExecSQLScalar("select v from t").toInt64(), 11);
    EXPECT_TRUE(conn.Connected());
    EXPECT_EQ(steps, QStringList({"before:0", "after:1"}));

    conn.Close();
    conn.Options().AutoConnect = false;
    EXPECT_THROW(conn.ExecSQL("update t set v = 0"), EFDException);
}

TEST_F(DbConnection, PreparedCommandsSurviveAReconnect)
{
    TFDCommand cmd(conn);
    cmd.SetCommandText("select v from t where id = :id");
    cmd.Params()[0].SetValue(1);
    cmd.Prepare();
    // Closing undoes the preparation, but the command keeps its text and the value of :id; Open
    // then connects and prepares again.
    conn.Close();
    EXPECT_FALSE(cmd.Prepared());
    TFDRowCollector rowsOut;
    cmd.Open(rowsOut);
    EXPECT_EQ(rowsOut.Rows()[0][0].toInt64(), 10);
}

TEST(DbConnectionActivity, StampedAtCreationConnectAndEveryCommand)
{
    QTemporaryDir dir;
    QDateTime now(QDate(2024, 1, 1), QTime(8, 0));
    int ticks = 0;
    // Each call of the clock is one second later than the last, so ticks counts the stamps and
    // LastActivity tells which of them is kept.
    TFDConnection c([&] { return now.addSecs(++ticks); });
    EXPECT_EQ(c.LastActivity(), now.addSecs(1));
    DbTestSupport::useTestUser(c);
    c.CreateDatabase(dir.filePath("a.fdb"));
    c.Close();
    // Read after Close, so the counts below do not depend on how many stamps the creation took.
    int before = ticks;
    c.Open();
    EXPECT_EQ(ticks, before + 1);
    EXPECT_EQ(c.LastActivity(), now.addSecs(ticks));
    c.ExecSQL("create table t (a integer)");
    EXPECT_EQ(ticks, before + 2);
    TFDCommand q(c);
    q.SetCommandText("select a from t");
    TFDRowCollector sink;
    q.Open(sink);
    // The command was not prepared beforehand, yet preparing and opening together make one stamp,
    // not two.
    EXPECT_EQ(ticks, before + 3);
    c.UpdateActivity();
    EXPECT_EQ(c.LastActivity(), now.addSecs(before + 4));
}

TEST(DbConnectionActivity, WithoutAClockTheStampIsNowInLocalTime)
{
    // Readings just before and after the constructor bracket the stamp, so no tolerance is needed.
    const QDateTime antes = QDateTime::currentDateTime();
    TFDConnection c;
    const QDateTime depois = QDateTime::currentDateTime();
    EXPECT_EQ(c.LastActivity().timeSpec(), Qt::LocalTime);
    EXPECT_LE(antes, c.LastActivity());
    EXPECT_LE(c.LastActivity(), depois);
}

TEST(DbConnectionCreate, FolderNamesWithAccentsWork)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8("Ação")));
    QString path = dir.filePath(QString::fromUtf8("Ação/São.fdb"));
    {
        // This connection is gone at the end of the block, so the next one has to find the file by
        // its path alone.
        TFDConnection c;
        DbTestSupport::useTestUser(c);
        c.CreateDatabase(path);
        EXPECT_TRUE(c.Connected());
    }
    EXPECT_TRUE(QFile::exists(path));
    TFDConnection again;
    DbTestSupport::useTestUser(again);
    again.Params().SetDatabase(path);
    EXPECT_EQ(again.ExecSQLScalar("select 1 from rdb$database").toInt64(), 1);
}


class DbConnectionLost : public DbConnection {
protected:
    // Another attachment throws this one out, as a server shutdown would.
    void killConn() { TestDatabase::EndAttachment(conn, TestDatabase::AttachmentId(conn)); }
};

TEST_F(DbConnectionLost, TheNextCommandConnectsAgain)
{
    TFDCommand cmd(conn);
    cmd.SetCommandText("select v from t");
    cmd.Prepare();
    killConn();
    try {
        // The statement that meets the loss fails and is not sent again, so v never becomes 1; the
        // one after it connects anew.
        conn.ExecSQL("update t set v = 1");
        FAIL() << "still connected";
    } catch (const EFDDBEngineException& e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.what();
    }
    EXPECT_FALSE(conn.Connected());
    // A loss undoes the preparation just as Close does, and Open makes up for it below.
    EXPECT_FALSE(cmd.Prepared());
    EXPECT_EQ(conn.ExecSQL("update t set v = 2"), 1);
    TFDRowCollector out;
    cmd.Open(out);
    EXPECT_EQ(out.Rows()[0][0].toInt64(), 2);
}

TEST_F(DbConnectionLost, ALostTransactionIsNeverReportedAsCommitted)
{
    conn.StartTransaction();
    conn.ExecSQL("update t set v = 99");
    killConn();
    EXPECT_THROW(conn.ExecSQL("update t set v = 100"), EFDDBEngineException);
    // The flag stays up after the loss. Were it cleared, the next statement would connect again
    // and commit by itself, without the lost v = 99 that belonged with it.
    EXPECT_TRUE(conn.InTransaction());
    // Nothing runs outside the lost transaction until the caller lets it go,
    // and what refuses says the connection was lost, as the loss did.
    for (const auto& [quem, passo] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"statement", [&] { conn.ExecSQL("update t set v = 101"); }},
             {"commit", [&] { conn.Commit(); }},
             {"commit retaining", [&] { conn.CommitRetaining(); }}}) {
        SCOPED_TRACE(quem);
        try {
            passo();
            ADD_FAILURE() << "ran";
        } catch (const EFDDBEngineException& e) {
            EXPECT_TRUE(e.isConnectionLost()) << e.what();
            EXPECT_TRUE(conn.InTransaction());
        }
    }
    // Rollback lets the lost transaction go without an error, though its connection is dead. The
    // select then connects again and finds the 10 from before the transaction.
    conn.Rollback();
    EXPECT_FALSE(conn.InTransaction());
    EXPECT_EQ(conn.ExecSQLScalar("select v from t").toInt64(), 10);
}

namespace DbConnectionUnwinding {

// Closes the connection from a destructor, as a scope guard does.
struct Closer {
    // A reference, so the connection has to outlive the guard.
    TFDConnection& c;
    ~Closer() { c.Close(); }
};

TEST_F(DbConnection, AConnectionLeftThroughAnExceptionUndoesItsTransaction)
{
    struct Case {
        const char* how;
        bool byGuard; // else by the connection's destructor
        bool failing;
        qint64 seen;
    };
    // Left normally, the connection commits and 77 stays; left while an exception is on its way,
    // it rolls back and 10 is seen again. Who closes it makes no difference.
    const Case cases[] = {
        {"destroyed while an exception unwinds", false, true, 10},
        {"closed by a guard while an exception unwinds", true, true, 10},
        {"destroyed normally", false, false, 77},
        {"closed by a guard normally", true, false, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Needed in every round: the third case leaves 77 behind, and without the reset the fourth
        // would pass even if it committed nothing.
        conn.ExecSQL("update t set v = 10");
        try {
            auto other = second();
            other->StartTransaction();
            other->ExecSQL("update t set v = 77");
            // Declared after other, so it is destroyed first and closes a connection that still
            // exists. It stays empty in the cases where the connection's own destructor does the
            // work.
            std::optional<Closer> closer;
            if (c.byGuard)
                closer.emplace(*other);
            if (c.failing)
                throw std::runtime_error("falhou");
        } catch (const std::runtime_error&) {
        }
        // Leaving the try block has destroyed other, so its transaction is settled by now in all
        // cases.
        EXPECT_EQ(valueSeenByAnother(), c.seen);
    }
}

} // namespace DbConnectionUnwinding

// A server that takes the connection and never answers (a hung service, a
// port that forwards to nothing): the attach gives up within its connect
// timeout, not the client's three minutes.
TEST(DbConnectionServidor, AServerThatNeverAnswersFailsWithinTheConnectTimeout)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    // Zeroed, so the port is 0 and the kernel picks a free one. getsockname reads it back below in
    // network byte order, hence the ntohs.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    // The kernel completes each handshake into the backlog; nobody reads.
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(s, 8), 0);
    ASSERT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n), 0);
    TFDConnection c;
    DbTestSupport::useTestUser(c);
    c.Params().SetDatabase(QStringLiteral("127.0.0.1/%1:/dados/KWIM2026.FDB").arg(ntohs(a.sin_port)));
    QElapsedTimer t;
    t.start();
    try {
        c.Open();
        ADD_FAILURE() << "opened";
    } catch (const EFDDBEngineException& e) {
        // A lost server for the error handler, which words it.
        EXPECT_EQ(e.connectionLostCode(), 335544421L) << e.Message().toStdString();
    }
    // elapsed() is in milliseconds and the timeout in seconds; ten seconds of slack are allowed
    // for a slow machine.
    EXPECT_LT(t.elapsed(), (TFDConnection::kTempoConexao + 10) * 1000);
    // The lower bound shows that the attempt really waited; a refused connection would have failed
    // at once.
    EXPECT_GE(t.elapsed(), (TFDConnection::kTempoConexao - 1) * 1000);
    ::close(s);
}

} // namespace DbConnectionTest_
