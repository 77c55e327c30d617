/*
 * Shows that two test databases alive at once share no rows, and that the schema brings its key
 * generators along.
 */
#include "platform/testkit/Printers.h"
#include "platform/testkit/TestDatabase.h"

#include <gtest/gtest.h>

TEST(TestDatabase, EachTestGetsItsOwnCopyOfTheSchema)
{
    TestDatabase a, b;
    a.Connection().ExecSQL(QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)"));
    EXPECT_EQ(a.Connection().ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM VERSAO")).toInt64(), 1);
    EXPECT_EQ(b.Connection().ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM VERSAO")).toInt64(), 0);
    // The key generators of the suite's tables replace temporary keys.
    a.Connection().ExecSQL(QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER) VALUES (-7, 1, '2026')"));
    // The row went in with key -7, so a positive key shows that it was replaced during the insert.
    EXPECT_GT(a.Connection().ExecSQLScalar(QStringLiteral("SELECT PK_CADCLI FROM CADCLI")).toInt64(), 0);
}
