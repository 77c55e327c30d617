#include "DbTestSupport.h"

#include "platform/base/Exception.h"
#include "platform/db/TFDQuery.h"

namespace DbQueryTest {

class DbQuery : public DbTest {};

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
