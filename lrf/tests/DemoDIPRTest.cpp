// The DIPR window's data module on the demo database of scripts/demo: the
// pension fund's statement of May loads with its header and, under its code,
// the four kinds of detail rows.
#include "lrf/TdmRPPS_DIPR_2023.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "core/testkit/FixturaDemo.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace DemoDIPRTest_ {

TEST(DemoDIPR, TheFundsStatementOfMayOpensWithItsDetails)
{
    TestInstalacao inst;
    FixturaDemo::Carrega(inst);
    inst.CriaDM();
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TdmRPPS_DIPR_2023 dipr;
    dipr.carregarXMLs();
    ASSERT_EQ(dipr.cdsDIPR_10.RecordCount(), 1);
    EXPECT_EQ(dipr.cdsDIPR_10.FieldByName(QStringLiteral("entidade")).AsInteger(), 7);
    EXPECT_EQ(dipr.cdsDIPR_10.FieldByName(QStringLiteral("mesEnvioTCE")).AsInteger(), 5);
    EXPECT_EQ(dipr.cdsDIPR_10.FieldByName(QStringLiteral("codDIPR")).AsInteger(), 1);
    EXPECT_EQ(dipr.cdsDIPR_20.RecordCount(), 4);
    EXPECT_EQ(dipr.cdsDIPR_30.RecordCount(), 4);
    EXPECT_EQ(dipr.cdsDIPR_31.RecordCount(), 1);
    EXPECT_EQ(dipr.cdsDIPR_40.RecordCount(), 1);
    EXPECT_TRUE(dialogos.Calls().empty());
}

} // namespace DemoDIPRTest_
