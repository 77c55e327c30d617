/*
 * Starts a second program while this process still holds the database open, compares its output
 * with the inserted text, then writes and reads again here.
 */
#include "DbTestSupport.h"

#include <QProcess>

namespace DbTwoProcessTest_ {

using DbTwoProcesses = DbTest;

TEST_F(DbTwoProcesses, AnotherProcessReadsWhileThisOneHoldsTheDatabaseOpen)
{
    // The accents and the euro sign take several bytes in UTF-8, so a wrong character set shows.
    const QString text = QString::fromUtf8("São João €");
    conn.ExecSQL("create table peer (id integer, v varchar(40))");
    conn.ExecSQL("insert into peer values (1, :v)", {text});
    ASSERT_TRUE(conn.Connected());

    QProcess peer;
    peer.start(QStringLiteral(GAVRO_DB_PEER_READER), {dbPath()});
    ASSERT_TRUE(peer.waitForFinished(120000)) << peer.errorString().toStdString();
    EXPECT_EQ(peer.exitCode(), 0) << peer.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(peer.readAllStandardOutput()), text);

    // Both kept working on the same file.
    conn.ExecSQL("update peer set v = 'x'");
    EXPECT_EQ(conn.ExecSQLScalar("select v from peer").toString(), "x");
}

} // namespace DbTwoProcessTest_
