#include "platform/db/SqlText.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace DbSqlTextTest_ {

TEST(DbSqlText, FindsNamedParametersOnlyInCode)
{
    struct Case {
        const char* sql;
        const char* sent;
        std::vector<QString> names;
    };
    const Case cases[] = {
        {"select * from t where a = :A and b = :b_2$", "select * from t where a = ? and b = ?", {"A", "b_2$"}},
        {"select ':a', 'it''s :b', :c from t", "select ':a', 'it''s :b', ? from t", {"c"}},
        {"select \"odd:name\" from t where x = :x", "select \"odd:name\" from t where x = ?", {"x"}},
        {"select 1 -- :no\nfrom t /* :none\n:not */ where y=:y", "select 1 -- :no\nfrom t /* :none\n:not */ where y=?", {"y"}},
        {"select q'{:no '}' from t where z = :Z", "select q'{:no '}' from t where z = ?", {"Z"}},
        {"update t set a = :v where b = :V", "update t set a = ? where b = ?", {"v", "V"}},
        {"select a[1:2], :1 from t", "select a[1:2], :1 from t", {}},
        {"select 'unterminated :x", "select 'unterminated :x", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        SqlText::ParamMarkers m = SqlText::findParams(QString::fromUtf8(c.sql));
        EXPECT_EQ(m.sql, QString::fromUtf8(c.sent));
        EXPECT_EQ(m.names, c.names);
    }
}

TEST(DbSqlText, PsqlBodiesKeepTheirColons)
{
    const char* bodies[] = {
        "create procedure p returns (a integer) as begin select x from t into :a; suspend; end",
        "CREATE OR ALTER TRIGGER tr FOR t BEFORE INSERT AS BEGIN new.id = :x; END",
        "recreate function f returns int as begin return 1; end",
        "/* lead */ execute block returns (n integer) as begin select 1 from rdb$database into :n; suspend; end",
        "alter procedure p as begin end",
    };
    for (const char* sql : bodies) {
        SCOPED_TRACE(sql);
        EXPECT_TRUE(SqlText::hasPsqlBody(QString::fromUtf8(sql)));
        EXPECT_TRUE(SqlText::findParams(QString::fromUtf8(sql)).names.empty());
    }
    // A block takes parameters in its header only.
    auto block = SqlText::findParams(u"execute block (x varchar(10) = :X, y int = :y) returns (z int) as "
                                     u"begin z = :y; suspend; end");
    EXPECT_EQ(block.sql, "execute block (x varchar(10) = ?, y int = ?) returns (z int) as begin z = :y; suspend; end");
    EXPECT_EQ(block.names, std::vector<QString>({"X", "y"}));

    EXPECT_FALSE(SqlText::hasPsqlBody(u"create table t (a integer)"));
    EXPECT_FALSE(SqlText::hasPsqlBody(u"alter table t add b integer"));
    EXPECT_FALSE(SqlText::hasPsqlBody(u"execute procedure p(:a)"));
}

TEST(DbSqlText, SplitsScriptsHonouringSetTermLiteralsAndComments)
{
    const QString script = QStringLiteral(
        "-- header comment; not a statement\n"
        "create table a (x varchar(5) default ';');\n"
        "\n"
        "/* block; comment */ insert into a values ('--;');\n"
        "SET TERM ^ ;\n"
        "create procedure p as\n"
        "begin\n"
        "  insert into a values ('^');\n"
        "end^\n"
        "set term ; ^\n"
        "commit;;\n"
        "insert into a values ('z')");
    auto s = SqlText::splitScript(script);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].text, "create table a (x varchar(5) default ';')");
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[1].text, "insert into a values ('--;')");
    EXPECT_EQ(s[1].line, 4);
    EXPECT_EQ(s[2].text, "create procedure p as\nbegin\n  insert into a values ('^');\nend");
    EXPECT_EQ(s[2].line, 6);
    EXPECT_EQ(s[3].text, "commit");
    EXPECT_EQ(s[3].line, 11);
    EXPECT_EQ(s[4].text, "insert into a values ('z')");
    EXPECT_EQ(s[4].line, 12);
}

} // namespace DbSqlTextTest_
