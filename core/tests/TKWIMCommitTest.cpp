#include "core/TKWIMCommit.h"
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDQuery.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/TestDatabase.h"

#include <gtest/gtest.h>

namespace TKWIMCommitTest_ {

class TKWIMCommitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn().ExecSQL(QStringLiteral("create table COMMIT_A (PK_COMMIT_A integer not null primary key, NOME varchar(20))"));
        conn().ExecSQL(QStringLiteral("create table COMMIT_B (PK_COMMIT_B integer not null primary key, NOME varchar(20))"));
    }
    TFDConnection& conn() { return db.Connection(); }
    qint64 linhas(const QString& tabela)
    {
        return conn().ExecSQLScalar(QStringLiteral("select count(*) from ") + tabela).toInt64();
    }
    // An open query with cached updates holding new rows not yet applied.
    void preparaConsulta(TFDQuery& q, const QString& tabela, const std::vector<std::vector<Variant>>& novas)
    {
        q.setConnection(&conn());
        q.setName(QStringLiteral("qry") + tabela);
        q.setCachedUpdates(true);
        q.setSQL(QStringLiteral("select * from ") + tabela);
        q.Open();
        for (const auto& v : novas)
            q.AppendRecord(v);
    }

    TestDatabase db;
    IKWIMCommit& commit = TKWIMCommit::New();
};

TEST(TKWIMCommitInstancia, NewGivesOneInstanceAndDirectConstructionIsRefused)
{
    EXPECT_EQ(&TKWIMCommit::New(), &TKWIMCommit::New());
    try {
        TKWIMCommit::Create();
        FAIL() << "Create did not refuse";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não use o constructor da classe diretamente, recupere a instância ativa "
                                              "com TKWIMCommit.New"));
    }
}

TEST_F(TKWIMCommitTest, ExecutarSqlWithBlankTextsCommitsAnEmptyTransaction)
{
    EXPECT_TRUE(commit.ExecutarSql(&conn(), {QString(), QStringLiteral("  "), QStringLiteral("\r\n")}, false));
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(TKWIMCommitTest, ExecutarSqlRunsTheStatementsInOrderInOneTransaction)
{
    EXPECT_TRUE(commit.ExecutarSql(&conn(),
                                   {QStringLiteral("insert into COMMIT_A values (1, 'um')"), QString(),
                                    QStringLiteral("update COMMIT_A set NOME = 'primeiro' where PK_COMMIT_A = 1")},
                                   false));
    EXPECT_EQ(conn().ExecSQLScalar(QStringLiteral("select NOME from COMMIT_A")).toString(), QStringLiteral("primeiro"));
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(TKWIMCommitTest, ExecutarSqlRollsBackOnAnError)
{
    const QStringList sql = {QStringLiteral("insert into COMMIT_A values (1, 'um')"),
                             QStringLiteral("insert into COMMIT_A values (1, 'repetido')")};
    EXPECT_FALSE(commit.ExecutarSql(&conn(), sql, true));
    EXPECT_EQ(linhas(QStringLiteral("COMMIT_A")), 0);
    EXPECT_FALSE(conn().InTransaction());

    EXPECT_THROW(commit.ExecutarSql(&conn(), sql, false), EFDDBEngineException);
    EXPECT_EQ(linhas(QStringLiteral("COMMIT_A")), 0);
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(TKWIMCommitTest, ExecutarSqlLeavesATransactionTheCallerHasOpen)
{
    conn().StartTransaction();
    conn().ExecSQL(QStringLiteral("insert into COMMIT_A values (1, 'do chamador')"));
    EXPECT_FALSE(commit.ExecutarSql(&conn(), {QStringLiteral("insert into COMMIT_A values (2, 'dois')")}, true));
    ASSERT_TRUE(conn().InTransaction());
    conn().Commit();
    EXPECT_EQ(linhas(QStringLiteral("COMMIT_A")), 1);
}

TEST_F(TKWIMCommitTest, ExecutarSqlWithoutConnectionFails)
{
    EXPECT_FALSE(commit.ExecutarSql(nullptr, {QStringLiteral("select 1 from RDB$DATABASE")}, true));
    EXPECT_THROW(commit.ExecutarSql(nullptr, {QStringLiteral("select 1 from RDB$DATABASE")}, false), Exception);
}

TEST_F(TKWIMCommitTest, SalvarQueryAppliesEveryQueryAndCommits)
{
    TFDQuery a, b;
    preparaConsulta(a, QStringLiteral("COMMIT_A"), {{1, "um"}, {2, "dois"}});
    preparaConsulta(b, QStringLiteral("COMMIT_B"), {{5, "cinco"}});
    EXPECT_TRUE(commit.SalvarQuery({&a, &b}, false));
    EXPECT_EQ(linhas(QStringLiteral("COMMIT_A")), 2);
    EXPECT_EQ(linhas(QStringLiteral("COMMIT_B")), 1);
    EXPECT_EQ(a.ChangeCount(), 0);
    EXPECT_EQ(b.ChangeCount(), 0);
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(TKWIMCommitTest, SalvarQueryFailingSilentlyLeavesNoPendingChanges)
{
    conn().ExecSQL(QStringLiteral("insert into COMMIT_A values (1, 'um')"));
    TFDQuery a;
    preparaConsulta(a, QStringLiteral("COMMIT_A"), {{1, "repetido"}});
    EXPECT_FALSE(commit.SalvarQuery({&a}, true));
    EXPECT_EQ(a.ChangeCount(), 0);
    EXPECT_EQ(a.RecordCount(), 1);
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(TKWIMCommitTest, SalvarQueryUndoesTheQueriesAppliedBeforeTheFailingOne)
{
    conn().ExecSQL(QStringLiteral("insert into COMMIT_B values (5, 'cinco')"));
    TFDQuery a, b;
    preparaConsulta(a, QStringLiteral("COMMIT_A"), {{1, "um"}, {2, "dois"}});
    preparaConsulta(b, QStringLiteral("COMMIT_B"), {{5, "repetido"}});
    try {
        commit.SalvarQuery({&a, &b}, false);
        FAIL() << "SalvarQuery did not raise";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("qryCOMMIT_B(1) - ApplyUpdates: Erro: "))) << e.what();
        EXPECT_GT(e.Message().size(), QStringLiteral("qryCOMMIT_B(1) - ApplyUpdates: Erro: ").size());
    }
    EXPECT_EQ(linhas(QStringLiteral("COMMIT_A")), 0);
    // The first query no longer shows rows as stored that the rollback took away.
    EXPECT_EQ(a.ChangeCount(), 0);
    EXPECT_EQ(a.RecordCount(), 0);
    EXPECT_EQ(b.ChangeCount(), 0);
    EXPECT_EQ(b.RecordCount(), 1);
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(TKWIMCommitTest, SalvarQueryNeedsAQuery)
{
    EXPECT_FALSE(commit.SalvarQuery({}, true));
    EXPECT_THROW(commit.SalvarQuery({}, false), Exception);
}

} // namespace TKWIMCommitTest_
