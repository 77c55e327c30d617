#include "DbTestSupport.h"

#include "platform/base/Exception.h"
#include "platform/db/TFDQuery.h"

namespace DbQueryTest {

class DbQuery : public DbTest {};

// Times are kept to 1/10000 s; the dataset sees milliseconds.
TEST_F(DbQuery, RowsWithFinerTimesAreFoundWhenAllColumnsAreCompared)
{
    conn.ExecSQL("create table moments (id integer not null primary key, t time, ts timestamp, obs varchar(10))");
    struct Case {
        const char* time;
        const char* stamp;
    };
    const Case cases[] = {
        {"10:00:00.1234", "2026-01-31 10:00:00.1234"},
        {"23:59:59.9999", "2026-12-31 23:59:59.9999"},
        {"00:00:00.0001", "2026-02-28 23:59:59.9995"},
        {"12:00:00.0000", "2026-03-01 00:00:00.0000"},
    };
    int id = 0;
    for (const Case& c : cases)
        conn.ExecSQL("insert into moments values (:id, cast(cast(:t as varchar(24)) as time), "
                     "cast(cast(:ts as varchar(24)) as timestamp), 'antes')",
                     {++id, QString::fromLatin1(c.time), QString::fromLatin1(c.stamp)});

    TFDQuery q(&conn);
    q.setSQL("select id, t, ts, obs from moments order by id");
    q.UpdateOptions().UpdateMode = TUpdateMode::upWhereAll;
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        SCOPED_TRACE(cases[q.FieldByName("ID").AsInteger() - 1].stamp);
        q.Edit();
        q.FieldByName("OBS").setAsString("depois");
        EXPECT_NO_THROW(q.Post());
    }
    EXPECT_EQ(conn.ExecSQLScalar("select count(*) from moments where obs = 'depois'").toInt64(), 4);
    // What is stored stays as it was, to the last digit.
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        auto r = rows(QStringLiteral("select cast(t as varchar(20)), cast(ts as varchar(30)) from moments where id = %1")
                          .arg(++id));
        EXPECT_EQ(r[0][0].toString(), c.time);
        EXPECT_EQ(r[0][1].toString(), c.stamp);
    }
    // A neighbouring moment is another row.
    conn.ExecSQL("update moments set ts = '2026-01-31 10:00:00.1244' where id = 1");
    q.First();
    q.Edit();
    q.FieldByName("OBS").setAsString("outra");
    EXPECT_THROW(q.Post(), EDatabaseError);

    q.Last();
    q.Delete();
    EXPECT_EQ(count("moments"), 3);
}

TEST_F(DbQuery, ExecSQLRefusesAWrongNumberOfValuesAsTheConnectionDoes)
{
    conn.ExecSQL("create table t (id integer, v integer)");
    conn.ExecSQL("insert into t values (1, 10)");
    const QString sql = QStringLiteral("update t set v = :v where id = :id");
    const std::vector<Variant> wrong[] = {{Variant(5)}, {Variant(5), Variant(1), Variant(2)}, {}};
    TFDQuery q(&conn);
    for (const auto& values : wrong) {
        SCOPED_TRACE(values.size());
        QString refusal;
        try {
            conn.ExecSQL(sql, values);
        } catch (const EFDException& e) {
            refusal = e.Message();
        }
        ASSERT_FALSE(refusal.isEmpty());
        try {
            q.ExecSQL(sql, values);
            ADD_FAILURE() << "accepted";
        } catch (const EFDException& e) {
            EXPECT_EQ(e.Message(), refusal);
        }
    }
    EXPECT_EQ(conn.ExecSQLScalar("select v from t where id = 1").toInt64(), 10);
    EXPECT_EQ(q.ExecSQL(sql, {Variant(6), Variant(1)}), 1);
    EXPECT_EQ(q.RowsAffected(), 1);
}

TEST_F(DbQuery, FieldsNamedWithAccentsAreFoundByName)
{
    conn.ExecSQL(QString::fromUtf8("create table \"CONTAS\" (\"AÇÃO\" varchar(20), \"DESCRIÇÃO\" varchar(20))"));
    conn.ExecSQL(QString::fromUtf8("insert into \"CONTAS\" values ('Empenho', 'Educação')"));
    TFDQuery q(&conn);
    q.setSQL(QString::fromUtf8("select \"AÇÃO\", \"DESCRIÇÃO\" as \"HISTÓRICO\" from \"CONTAS\""));
    q.Open();
    EXPECT_EQ(q.FieldByName(QString::fromUtf8("AÇÃO")).AsString(), "Empenho");
    EXPECT_EQ(q.FieldByName(QString::fromUtf8("HISTÓRICO")).AsString(), QString::fromUtf8("Educação"));
}

} // namespace DbQueryTest
