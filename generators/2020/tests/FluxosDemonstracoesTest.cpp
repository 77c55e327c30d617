// The statements' flows of one exercise (ExercicioTresDigitos::Fluxos), in
// the 2020 layouts: a small exercise that closes, and each identity broken
// once.
#include "generators/common/testkit/ExercicioTresDigitos.h"

#include <gtest/gtest.h>

namespace FluxosDemonstracoes2020Test_ {

// Revenue 100,00 of phase 3 and its expense 80,00 with a surplus of 20,00;
// cash 50,00 a year before, 70,00 at the end; a surplus of 70,00 of two
// sources, the financial assets 90,00 less liabilities 20,00.
struct TDemonstracoes {
    QByteArray bo = "10;3;100,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;100,00;\r\n"
                    "20;3;0,00;0,00;0,00;\r\n"
                    "30;3;80,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;20,00;100,00;\r\n";
    QByteArray bf = "10;100,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;50,00;0,00;150,00;\r\n"
                    "20;80,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;70,00;0,00;150,00;\r\n";
    QByteArray bp = "10;70,00;20,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;90,00;\r\n"
                    "30;90,00;0,00;90,00;\r\n"
                    "40;20,00;0,00;20,00;\r\n"
                    "70;70,00;\r\n"
                    "71;100;50,00;\r\n"
                    "71;101;20,00;\r\n";
    QByteArray dfc = "10;100,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;100,00;\r\n"
                     "20;80,00;0,00;0,00;0,00;80,00;\r\n"
                     "30;20,00;\r\n"
                     "40;0,00;0,00;0,00;0,00;\r\n"
                     "50;0,00;0,00;0,00;0,00;\r\n"
                     "60;0,00;\r\n"
                     "70;0,00;0,00;0,00;0,00;\r\n"
                     "80;0,00;0,00;0,00;\r\n"
                     "90;0,00;\r\n"
                     "100;20,00;\r\n"
                     "110;50,00;70,00;\r\n";
};

TEST(FluxosDemonstracoes2020, AnExerciseThatClosesHasNoDifference)
{
    const TDemonstracoes t;
    EXPECT_EQ(ExercicioTresDigitos::Fluxos(t.bo, t.bf, t.bp, t.dfc), QStringList());
}

TEST(FluxosDemonstracoes2020, EachBrokenIdentityIsNamed)
{
    struct Caso {
        QByteArray TDemonstracoes::* arquivo;
        const char *de, *para;
        QStringList diferencas;
    };
    const Caso casos[] = {
        // An earlier surplus that the expense side does not show.
        {&TDemonstracoes::bo, "20;3;0,00;0,00;0,00;", "20;3;5,00;0,00;5,00;",
         {QStringLiteral("BO phase 3: revenue and earlier balances, expense and surplus: 105,00, 100,00")}},
        // Receipts that are not the payments.
        {&TDemonstracoes::bf, "50,00;0,00;150,00;", "50,00;0,00;160,00;", {QStringLiteral("BF: receipts, payments: 160,00, 150,00")}},
        // A closing cash other than the balance sheet's.
        {&TDemonstracoes::dfc, "110;50,00;70,00;", "110;50,00;75,00;",
         {QStringLiteral("DFC 110: closing cash, opening plus generation: 75,00, 70,00"),
          QStringLiteral("DFC 110: closing cash, BP's cash: 75,00, 70,00")}},
        // A surplus by source that is not the total nor the financial balance.
        {&TDemonstracoes::bp, "71;101;20,00;", "71;101;25,00;", {QStringLiteral("BP 70: surplus, its sources: 70,00, 75,00")}},
        {&TDemonstracoes::bp, "70;70,00;", "70;60,00;",
         {QStringLiteral("BP 70: surplus, its sources: 60,00, 70,00"),
          QStringLiteral("BP 70: surplus, financial assets less liabilities: 60,00, 70,00")}},
    };
    for (const Caso& c : casos) {
        TDemonstracoes t;
        (t.*c.arquivo).replace(c.de, c.para);
        EXPECT_EQ(ExercicioTresDigitos::Fluxos(t.bo, t.bf, t.bp, t.dfc), c.diferencas) << c.para;
    }
}

} // namespace FluxosDemonstracoes2020Test_
