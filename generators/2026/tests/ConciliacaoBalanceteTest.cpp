// The test kit's reading of a month's trial balance against its monthly
// package: a small trial balance that is the package's books, and the same
// with one fault at a time, each named by the figure that no longer agrees.
#include "generators/common/testkit/ConciliacaoBalancete.h"

#include <QByteArray>
#include <map>
#include <gtest/gtest.h>

namespace ConciliacaoBalancete2026Test_ {

// The cash takes 4,00; account 10 opens with 100,00 and takes 50,00,
// account 20 takes 6,00; 60,00 of IPTU collected, 5,00 of it reversed, and
// 12,00 deducted; 30,00 committed, 20,00 liquidated, 15,00 paid.
std::map<QString, QByteArray> Pacote()
{
    return {{QStringLiteral("CTB.CSV"), "20;02;10;1500000;1;100,00;150,00;\r\n"
                                        "20;02;20;1500000;1;0,00;6,00;\r\n"},
            {QStringLiteral("CAIXA.CSV"), "10;02;0,00;4,00;\r\n"},
            {QStringLiteral("REC.CSV"), "10;1;02;2; ;11125001;60,00;\r\n"
                                        "11;1;1500000;0000; ; ; ; ; ; ;60,00;\r\n"
                                        "10;2;02;1;95;11125001;12,00;\r\n"
                                        "11;2;1540000;0000; ; ; ; ; ; ;12,00;\r\n"},
            {QStringLiteral("ARC.CSV"), "20;00;1;2; ;11125001;5,00;\r\n"
                                        "21;1;1500000;0000; ; ; ; ; ; ;5,00;\r\n"},
            {QStringLiteral("EMP.CSV"), "10;00;02001;04;122;0002;2010; ;339030;16;120;14052026;1;01;30,00;MATERIAL;\r\n"},
            {QStringLiteral("LQD.CSV"), "10;26000012000001;02;02001;1;120;14052026;18052026;1;20,00;11144477735;\r\n"},
            {QStringLiteral("OPS.CSV"),
             "11;2;02001;1381;22052026;1;120;14052026;1;18052026;1500000;1001;15,00;2;27865757000102; ; ; ;\r\n"}};
}

const QByteArray kBalancete = "10;111110100;00000000;0,00;D;4,00;0,00;4,00;D;\r\n"
                              "15;111110100;00000000;F;0,00;D;4,00;0,00;4,00;D;\r\n"
                              "10;111110600;00000000;100,00;D;56,00;0,00;156,00;D;\r\n"
                              "17;111110600;00000000;F;10;1500000;0000;100,00;D;50,00;0,00;150,00;D;\r\n"
                              "17;111110600;00000000;F;20;1500000;0000;0,00;D;6,00;0,00;6,00;D;\r\n"
                              "10;411210100;00000000;0,00;C;12,00;55,00;43,00;C;\r\n"
                              "10;821110000;00000000;0,00;C;30,00;0,00;30,00;D;\r\n"
                              "10;821120000;00000000;0,00;C;20,00;30,00;10,00;C;\r\n"
                              "10;821130000;00000000;0,00;C;15,00;20,00;5,00;C;\r\n"
                              "10;821140000;00000000;0,00;C;0,00;15,00;15,00;C;\r\n";

TEST(ConciliacaoBalancete, ASmallTrialBalanceIsThePackagesBooks)
{
    EXPECT_EQ(ConciliacaoAM::Balancete(kBalancete, Pacote()), QStringList());
}

struct Falha {
    const char* nome;
    const char* linha; // of the trial balance, replaced
    const char* por;   // empty: the line removed
    QStringList diferencas;
};

class ConciliacaoBalanceteFalhas : public ::testing::TestWithParam<Falha> {};

TEST_P(ConciliacaoBalanceteFalhas, IsNamed)
{
    const Falha& f = GetParam();
    QByteArray balancete = kBalancete;
    const QByteArray linha = QByteArray(f.linha) + "\r\n";
    ASSERT_TRUE(balancete.contains(linha));
    balancete.replace(linha, *f.por ? QByteArray(f.por) + "\r\n" : QByteArray());
    EXPECT_EQ(ConciliacaoAM::Balancete(balancete, Pacote()), f.diferencas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConciliacaoBalanceteFalhas,
    ::testing::Values(
        // The cash's closing, not its detail's, is CAIXA's.
        Falha{"Caixa", "10;111110100;00000000;0,00;D;4,00;0,00;4,00;D;", "10;111110100;00000000;0,00;D;5,00;0,00;5,00;D;",
              {QStringLiteral("cash closing: BALANCETE 5,00, CAIXA 4,00")}},
        // Account 20's movement booked on another source.
        Falha{"Fonte", "17;111110600;00000000;F;20;1500000;0000;0,00;D;6,00;0,00;6,00;D;",
              "17;111110600;00000000;F;20;1540000;0000;0,00;D;6,00;0,00;6,00;D;",
              {QStringLiteral("bank 20/1500000 closing: BALANCETE 17 0,00, CTB 6,00"),
               QStringLiteral("bank 20/1540000 closing: BALANCETE 17 6,00, CTB 0,00")}},
        // An account's detail that does not open as CTB's balance.
        Falha{"Abertura", "17;111110600;00000000;F;10;1500000;0000;100,00;D;50,00;0,00;150,00;D;",
              "17;111110600;00000000;F;10;1500000;0000;90,00;D;60,00;0,00;150,00;D;",
              {QStringLiteral("bank 10/1500000 opening: BALANCETE 17 90,00, CTB 100,00")}},
        // The bank accounts' own record, apart from their details.
        Falha{"Contas", "10;111110600;00000000;100,00;D;56,00;0,00;156,00;D;", "",
              {QStringLiteral("bank accounts closing: BALANCETE 10 0,00, CTB 156,00"),
               QStringLiteral("bank accounts opening: BALANCETE 10 0,00, CTB 100,00")}},
        // The revenue credited without ARC's reversal, and the deduction not debited.
        Falha{"Receita", "10;411210100;00000000;0,00;C;12,00;55,00;43,00;C;",
              "10;411210100;00000000;0,00;C;0,00;60,00;60,00;C;",
              {QStringLiteral("the month's deductions: BALANCETE 0,00, REC-ARC 12,00"),
               QStringLiteral("the month's revenue: BALANCETE 60,00, REC-ARC 55,00")}},
        // The resources committed short of EMP, liquidated short of LQD, and
        // no resources used for OPS's payment.
        Falha{"Empenhado", "10;821120000;00000000;0,00;C;20,00;30,00;10,00;C;",
              "10;821120000;00000000;0,00;C;20,00;25,00;5,00;C;",
              {QStringLiteral("resources committed: BALANCETE 25,00, EMP/LQD/OPS 30,00")}},
        Falha{"Liquidado", "10;821130000;00000000;0,00;C;15,00;20,00;5,00;C;",
              "10;821130000;00000000;0,00;C;15,00;0,00;15,00;D;",
              {QStringLiteral("resources liquidated: BALANCETE 0,00, EMP/LQD/OPS 20,00")}},
        Falha{"Pago", "10;821140000;00000000;0,00;C;0,00;15,00;15,00;C;", "",
              {QStringLiteral("resources paid: BALANCETE 0,00, EMP/LQD/OPS 15,00")}}),
    [](const auto& i) { return std::string(i.param.nome); });

// A layout whose cash reversals are other movements reads REC alone; a
// figure the caller leaves out is not compared.
TEST(ConciliacaoBalancete, TheLayoutSaysWhatIsRead)
{
    EXPECT_EQ(ConciliacaoAM::Balancete(kBalancete, Pacote(), {.recMenosArc = false}),
              (QStringList{QStringLiteral("the month's revenue: BALANCETE 55,00, REC 60,00")}));
    std::map<QString, QByteArray> semCaixa = Pacote();
    semCaixa[QStringLiteral("CAIXA.CSV")] = "10;02;0,00;9,00;\r\n";
    EXPECT_EQ(ConciliacaoAM::Balancete(kBalancete, semCaixa, {}, {ConciliacaoAM::Figura::Caixa}), QStringList());
    EXPECT_EQ(ConciliacaoAM::Balancete(kBalancete, semCaixa),
              (QStringList{QStringLiteral("cash closing: BALANCETE 4,00, CAIXA 9,00")}));
}

// The deduction booked where the chart books a FUNDEB share, on a decrease
// of its own: named, its debit is REC's deduction.
TEST(ConciliacaoBalancete, ADeductionMayBeADecrease)
{
    QByteArray balancete = kBalancete;
    balancete.replace("10;411210100;00000000;0,00;C;12,00;55,00;43,00;C;\r\n",
                      "10;352240000;00000000;0,00;D;12,00;0,00;12,00;D;\r\n"
                      "10;411210100;00000000;0,00;C;0,00;55,00;55,00;C;\r\n");
    ConciliacaoAM::TContasBalancete contas;
    contas.deducoes = QStringList{QStringLiteral("352240000")};
    EXPECT_EQ(ConciliacaoAM::Balancete(balancete, Pacote(), {}, {}, contas), QStringList());
    EXPECT_EQ(ConciliacaoAM::Balancete(balancete, Pacote()),
              (QStringList{QStringLiteral("the month's deductions: BALANCETE 0,00, REC-ARC 12,00")}));
}

} // namespace ConciliacaoBalancete2026Test_
