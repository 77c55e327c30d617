/*
 * Checks that a default test installation leaves DM set and connected to the 2026 database, with
 * its CadCli created.
 */
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"

#include <gtest/gtest.h>

TEST(TDMStart, OpensTheYearsDatabaseOfKwimIni)
{
    TestInstalacao inst;
    ASSERT_NE(DM, nullptr);
    EXPECT_TRUE(DM->Conexao.Connected());
    EXPECT_EQ(DM->Conexao.Params().Database(), inst.CaminhoBase(QStringLiteral("2026")));
    EXPECT_NE(DM->CadCli, nullptr);
}
