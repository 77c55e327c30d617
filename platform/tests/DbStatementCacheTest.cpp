#include "DbTestSupport.h"

#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

namespace DbStatementCacheTest {

class DbStatementCache : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        conn.ExecSQL("create table cache_t (id integer not null primary key, v varchar(10))");
        DbTestSupport::useTestUser(watcher);
        watcher.Params().SetDatabase(dbPath());
        // Read once, so that no statement of the watching takes a place
        // among those the connection keeps.
        attachment = conn.ExecSQLScalar("select current_connection from rdb$database");
    }
    // The statements this attachment holds prepared whose text starts so
    // (as sent: parameters as "?"), seen from another connection: a
    // transaction's own monitoring view does not change while it lasts.
    std::vector<qint64> prepared(const QString& start)
    {
        TFDCommand cmd(watcher);
        cmd.SetCommandText("select mon$statement_id from mon$statements where mon$attachment_id = :a "
                           "and mon$sql_text starting with :s order by 1");
        cmd.Params()[0].SetValue(attachment);
        cmd.Params()[1].SetValue(start);
        TFDRowCollector sink;
        cmd.Open(sink);
        std::vector<qint64> ids;
        for (const auto& r : sink.Rows())
            ids.push_back(r[0].toInt64());
        return ids;
    }

    TFDConnection watcher;
    Variant attachment;
};

const char* const kInsert = "insert into cache_t (id, v) values (:id, :v)";

TEST_F(DbStatementCache, ARepeatedStatementIsPreparedOnceInATransaction)
{
    conn.StartTransaction();
    conn.ExecSQL(kInsert, {1, "a"});
    const auto first = prepared("insert into cache_t");
    ASSERT_EQ(first.size(), 1u);
    conn.ExecSQL(kInsert, {2, "b"});
    conn.ExecSQL(kInsert, {3, "c"});
    EXPECT_EQ(prepared("insert into cache_t"), first);
    EXPECT_EQ(conn.ExecSQLScalar("select v from cache_t where id = :id", {3}), Variant("c"));

    // A failure leaves the statement usable.
    EXPECT_THROW(conn.ExecSQL(kInsert, {3, "d"}), EFDDBEngineException);
    conn.ExecSQL(kInsert, {4, "d"});
    EXPECT_EQ(prepared("insert into cache_t"), first);
    conn.Commit();
    EXPECT_EQ(count("cache_t"), 4);
    // The transaction's statements went with it.
    EXPECT_TRUE(prepared("insert into cache_t").empty());
}

TEST_F(DbStatementCache, OnlyTheLatestStatementsAreKept)
{
    const int n = TFDConnection::StatementCacheSize + 8;
    conn.StartTransaction();
    for (int i = 0; i < n; ++i)
        conn.ExecSQL(QStringLiteral("insert into cache_t (id, v) values (:id, '%1')").arg(i), {i});
    EXPECT_EQ(prepared("insert into cache_t").size(), size_t(TFDConnection::StatementCacheSize));
    EXPECT_TRUE(prepared("insert into cache_t (id, v) values (?, '0')").empty());
    EXPECT_EQ(prepared(QStringLiteral("insert into cache_t (id, v) values (?, '%1')").arg(n - 1)).size(), 1u);
    conn.Commit();
    EXPECT_EQ(count("cache_t"), n);
}

// Outside a transaction nothing stays prepared: a kept statement would hold
// its tables against the suite's other programs.
TEST_F(DbStatementCache, OutsideATransactionNothingStaysPrepared)
{
    conn.ExecSQL(kInsert, {1, "a"});
    EXPECT_EQ(conn.ExecSQLScalar("select v from cache_t where id = :id", {1}), Variant("a"));
    EXPECT_TRUE(prepared("insert into cache_t").empty());
    EXPECT_TRUE(prepared("select v from cache_t").empty());
    EXPECT_EQ(count("cache_t"), 1);
}

TEST_F(DbStatementCache, DefinitionsChangedByThisConnectionAreSeen)
{
    conn.ExecSQL(kInsert, {1, "a"});
    EXPECT_EQ(conn.ExecSQLScalar("select v from cache_t where id = :id", {1}), Variant("a"));
    // The kept statements hold the table; dropping it must still work.
    conn.ExecSQL("drop table cache_t");
    conn.ExecSQL("create table cache_t (v varchar(10), id bigint, extra integer default 7)");
    conn.ExecSQL(kInsert, {2, "b"});
    auto r = rows("select id, v, extra from cache_t");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toInt64(), 2);
    EXPECT_EQ(r[0][1], Variant("b"));
    EXPECT_EQ(r[0][2].toInt64(), 7);
    EXPECT_EQ(conn.ExecSQLScalar("select v from cache_t where id = :id", {2}), Variant("b"));

    // Also inside a transaction, and through a command of the caller's.
    conn.StartTransaction();
    TFDCommand alter(conn);
    alter.SetCommandText("alter table cache_t drop extra");
    alter.Execute();
    conn.Commit();
    EXPECT_EQ(conn.ExecSQLScalar("select v from cache_t where id = :id", {2}), Variant("b"));
    EXPECT_EQ(rows("select * from cache_t")[0].size(), 2u);
}

// The engine goes on running a kept statement with the definitions it was
// prepared with when another connection changes them: a reconnect sees them.
TEST_F(DbStatementCache, DefinitionsChangedByAnotherConnectionAreSeenAfterAReconnect)
{
    conn.ExecSQL(kInsert, {1, "a"});
    EXPECT_EQ(conn.ExecSQLScalar("select v from cache_t where id = :id", {1}), Variant("a"));
    TFDConnection other;
    DbTestSupport::useTestUser(other);
    other.Params().SetDatabase(dbPath());
    other.ExecSQL("alter table cache_t drop v");
    other.ExecSQL("alter table cache_t add v integer");
    conn.Close();
    try {
        conn.ExecSQL(kInsert, {2, "b"});
        ADD_FAILURE() << "a text went into an integer";
    } catch (const EFDDBEngineException& e) {
        EXPECT_TRUE(e.Message().contains("conversion error")) << e.what();
    }
    conn.ExecSQL(kInsert, {2, 22});
    EXPECT_EQ(conn.ExecSQLScalar("select v from cache_t where id = :id", {2}), Variant(22));
    EXPECT_TRUE(conn.ExecSQLScalar("select v from cache_t where id = :id", {1}).isNull());
}

TEST_F(DbStatementCache, AReconnectOrAnotherDatabaseStartsAfresh)
{
    conn.StartTransaction();
    conn.ExecSQL(kInsert, {1, "a"});
    conn.Commit();
    conn.Close();
    attachment = conn.ExecSQLScalar("select current_connection from rdb$database");
    conn.StartTransaction();
    conn.ExecSQL(kInsert, {2, "b"});
    EXPECT_EQ(prepared("insert into cache_t").size(), 1u);
    conn.Commit();
    EXPECT_EQ(count("cache_t"), 2);

    conn.Close();
    ASSERT_TRUE(QFile::copy(DbTestSupport::templatePath(), m_dir.filePath("other.fdb")));
    conn.Params().SetDatabase(m_dir.filePath("other.fdb"));
    conn.ExecSQL("create table cache_t (id integer, v varchar(10))");
    conn.ExecSQL(kInsert, {3, "c"});
    EXPECT_EQ(conn.ExecSQLScalar("select count(*) from cache_t where id = :id", {3}).toInt64(), 1);
    EXPECT_EQ(count("cache_t"), 1);
}

// A client dataset opened again and again through its provider (a writer's
// query per record) runs as prepared the first time in a transaction, with
// each opening's own parameter values; outside one nothing stays prepared.
TEST_F(DbStatementCache, AProviderQueryOpenedAgainIsPreparedOnceInATransaction)
{
    for (int i = 1; i <= 3; ++i)
        conn.ExecSQL(kInsert, {i, QString(QChar(u'a' + i - 1))});
    TFDQuery query(&conn);
    TDataSetProvider provider;
    provider.setDataSet(&query);
    provider.AllowCommandText = true;
    TClientDataSet cds;
    cds.setProvider(&provider);
    const QString porId = QStringLiteral("select v from cache_t where id = :id");
    const auto abrir = [&](const QString& sql, const Variant& id) {
        cds.Close();
        cds.setCommandText(sql);
        if (!id.isNull())
            cds.Params().ParamByName(QStringLiteral("ID")).setValue(id);
        cds.Open();
        QStringList v;
        for (cds.First(); !cds.Eof(); cds.Next())
            v << cds.Fields()[0].AsString();
        return v.join(QLatin1Char(','));
    };

    conn.StartTransaction(TFDConnection::TIsolation::Snapshot);
    EXPECT_EQ(abrir(porId, Variant(qint64(1))), QStringLiteral("a"));
    const auto primeiro = prepared("select v from cache_t");
    ASSERT_EQ(primeiro.size(), 1u);
    EXPECT_EQ(abrir(QStringLiteral("select count(*) from cache_t"), Variant()), QStringLiteral("3"));
    EXPECT_EQ(abrir(porId, Variant(qint64(3))), QStringLiteral("c"));
    EXPECT_EQ(abrir(porId, Variant(qint64(9))), QString());
    EXPECT_EQ(prepared("select v from cache_t"), primeiro);
    conn.Commit();
    EXPECT_TRUE(prepared("select v from cache_t").empty());

    EXPECT_EQ(abrir(porId, Variant(qint64(2))), QStringLiteral("b"));
    EXPECT_TRUE(prepared("select v from cache_t").empty());
}

} // namespace DbStatementCacheTest
