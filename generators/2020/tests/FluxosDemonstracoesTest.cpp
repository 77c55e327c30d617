// The statements' flows of one exercise (ConciliacaoAM::Fluxos with BO's
// phases and DFC's nets), in the 2020 layouts: a small exercise that
// closes, and each identity broken once.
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

QStringList Fluxos(const TDemonstracoes& t)
{
    return ConciliacaoAM::Fluxos(t.bf, t.dfc, t.bp, ExercicioTresDigitos::Fluxos_Com_Orcamento(11, 4),
                                 ExercicioTresDigitos::Demonstracoes(10, 23), t.bo);
}

TEST(FluxosDemonstracoes2020, AnExerciseThatClosesHasNoDifference)
{
    const TDemonstracoes t;
    EXPECT_EQ(Fluxos(t), QStringList());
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
         {QStringLiteral("BO phase 3: revenue and earlier balances 105,00, expense and surplus 100,00")}},
        // Receipts that are neither their lines nor the payments.
        {&TDemonstracoes::bf, "50,00;0,00;150,00;", "50,00;0,00;160,00;",
         {QStringLiteral("BF 10: total 160,00, its lines 150,00"), QStringLiteral("BF: receipts 160,00, payments 150,00")}},
        // A closing cash other than BF's and the balance sheet's.
        {&TDemonstracoes::dfc, "110;50,00;70,00;", "110;50,00;75,00;",
         {QStringLiteral("DFC 110: cash 50,00 to 75,00, BF's 50,00 to 70,00"),
          QStringLiteral("DFC 110: closing cash 75,00, the opening one and the cash generated 70,00")}},
        // An operating net that is not its receipts less its payments.
        {&TDemonstracoes::dfc, "30;20,00;", "30;25,00;",
         {QStringLiteral("DFC 100: cash generated 20,00, the net flows 25,00"),
          QStringLiteral("DFC 30: net 25,00, receipts less payments 20,00")}},
        // A surplus by source that is not the total nor the financial balance.
        {&TDemonstracoes::bp, "71;101;20,00;", "71;101;25,00;", {QStringLiteral("BP 71: by source 75,00, the surplus 70,00")}},
        {&TDemonstracoes::bp, "70;70,00;", "70;60,00;",
         {QStringLiteral("BP 70: surplus 60,00, financial assets less liabilities 70,00"),
          QStringLiteral("BP 71: by source 70,00, the surplus 60,00")}},
    };
    for (const Caso& c : casos) {
        TDemonstracoes t;
        (t.*c.arquivo).replace(c.de, c.para);
        EXPECT_EQ(Fluxos(t), c.diferencas) << c.para;
    }
}

} // namespace FluxosDemonstracoes2020Test_
