#include "DbTestSupport.h"

#include "platform/db/EFDScriptError.h"
#include "platform/db/TFDScript.h"

#include <QTextStream>

namespace DbScriptTest_ {

using DbScript = DbTest;

TEST_F(DbScript, RunsStatementsProceduresAndToolLines)
{
    TFDScript script(conn);
    script.ExecuteText(QString::fromUtf8("SET SQL DIALECT 3;\n"
                                         "create table a (id integer, s varchar(20));\n"
                                         "SET TERM ^ ;\n"
                                         "create procedure add_a (n integer) as\n"
                                         "begin\n"
                                         "  insert into a values (:n, 'ação; ^ :n');\n"
                                         "end^\n"
                                         "SET TERM ; ^\n"
                                         "commit work;\n"
                                         "execute procedure add_a(7);\n"));
    EXPECT_EQ(script.Executed(), 3);
    auto r = rows("select id, s from a");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toInt64(), 7);
    EXPECT_EQ(r[0][1].toString(), QString::fromUtf8("ação; ^ :n"));
}

TEST_F(DbScript, StopsAtTheFailingStatementAndSaysWhere)
{
    QString path = m_dir.filePath("schema.sql");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("create table a (id integer);\n"
            "\n"
            "insert into missing_table\n"
            "  values (1);\n"
            "create table b (id integer);\n");
    f.close();
    TFDScript script(conn);
    try {
        script.ExecuteFile(path);
        FAIL() << "no error";
    } catch (const EFDScriptError& e) {
        EXPECT_EQ(e.Line(), 3);
        EXPECT_EQ(e.Statement(), "insert into missing_table\n  values (1)");
        EXPECT_TRUE(e.Reason().contains("Table unknown")) << e.what();
        EXPECT_TRUE(e.Message().startsWith(path + ":3: ")) << e.what();
    }
    EXPECT_EQ(script.Executed(), 1);
    EXPECT_EQ(count("a"), 0);
    EXPECT_THROW(conn.ExecSQL("select * from b"), EFDException); // nothing after the failure ran
}

} // namespace DbScriptTest_
