// Annexes VIII and III of the demo's 2021 books (schema/demo/2021, the 2020
// exercise beside it as scripts/demo --ano 2021 opens it) for the two-month
// periods the demo's months fill, read against the rows by hand.
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/tests/2021/BaseAnexos2021.h"
#include "annexes/tests/2021/FundebDemo2021.h"
#include "annexes/tests/engine/ValoresDemo.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TClientDataSet.h"

#include <QDate>
#include <gtest/gtest.h>
#include <map>

namespace TDemoAnexos2021Test_ {

using BaseAnexos::D;

struct DemoAnexos2021 : BaseAnexos2021::Teste {
    TdmAnexos2021& imprime(const QDate& fim, const QString& anexo)
    {
        TdmAnexos2021& m = instala(2021, {}, fim, [](TestInstalacao& i) {
            FixturaDemo::CarregaDoAno(i, QStringLiteral("2021"));
            FixturaDemo::CarregaAnoAnterior(i, QStringLiteral("2020"));
        });
        m.imprimir(anexo, false);
        return m;
    }

    // The annex to `fim`: each row's number (the text before " - ") and its
    // amounts joined by "|", quadro by quadro.
    std::map<QString, QString> valores(const QDate& fim, const QString& anexo = QStringLiteral("VIII"))
    {
        return ValoresDemo::Por_Linha(imprime(fim, anexo), anexo);
    }
};

// The fund's books to February and to April: January commits its year
// (2103 2.480.000,00 on 118, 2104 420.000,00 on 119, 2105 70.000,00 on 166,
// 2106 38.000,00 on 167; programme 0012 is one programme, its commitments
// count once) and liquidates nothing before 30/11; the fund returns
// 412.500,00 a month (375.000,00 to account 23, 118, and 37.500,00 to
// account 24, 119), account 23 opening at payable 12 of 2020's 4.200,00
// (cancelled on 10/03, not paid). By hand: revenue (1.1, 5) 825.000,00 and
// 1.650.000,00; the fund's cash (36.1) 4.200,00 + 750.000,00 + 75.000,00 =
// 829.200,00 and 4.200,00 + 1.500.000,00 + 150.000,00 = 1.654.200,00, the
// VAAT's (36.2) nil; the payables not processed (8) the year's commitments,
// inscribed with cash (13) as far as each source's cash goes (754.200,00 and
// 75.000,00, then 1.504.200,00 and 150.000,00) and without it (11) for the
// rest (1.725.800,00 and 345.000,00, then 975.800,00 and 270.000,00), the
// VAAT's all without cash; no payable of earlier exercises paid (12).
TEST_F(DemoAnexos2021, TheFundebsYearIsCommittedInJanuaryAndItsReturnsReachItsAccounts)
{
    struct Caso {
        QDate fim;
        FundebDemo2021::TPeriodo periodo;
    };
    for (const Caso& c : {Caso{QDate(2021, 2, 28), {"825000", "829200", "1725800|345000|2070800|70000|38000|108000",
                                                 "754200|75000|829200|0|0|0"}},
                          Caso{QDate(2021, 4, 30), {"1650000", "1654200", "975800|270000|1245800|70000|38000|108000",
                                                 "1504200|150000|1654200|0|0|0"}}}) {
        SCOPED_TRACE(c.fim.toString(Qt::ISODate).toStdString());
        FundebDemo2021::Confere(valores(c.fim), c.periodo);
    }
}

// Annex III: January commits education's year of taxes (group 001):
// 361/0012 2101 1.250.000,00 and 2109 240.000,00, 365/0013 2102
// 310.000,00, 1.800.000,00 payables of the exercise (B), nothing paid. The
// FUNDEB's 20 % is 309.135,51 a month: the ICMS's 104.020,51 (21014, 21027,
// 21028, 21029) and the FPM's 205.115,00 (21038 to 21041). The cash (D) is
// 107001's education detail: 2.000,00 opening, its ICMS (279.151,09 less
// 104.020,51) and FPM (256.393,75 less 205.115,00) a month, 226.409,33 net,
// the taxes' 25 % (44.075,11 on 10/02, 96.300,00 on 15/03), less payable 11
// of 2020 paid on 19/02 (18.500,00, without cash, H). To February:
// C 618.271,02 + 1.800.000,00 = 2.418.271,02, D 480.393,77, G 1.800.000,00 -
// 480.393,77 = 1.319.606,23, I 2.418.271,02 - 1.319.606,23 + 18.500,00 =
// 1.117.164,79. To April: C 1.236.542,04 + 1.800.000,00 = 3.036.542,04,
// D 1.029.512,43, G 770.487,57, I 2.284.554,47.
TEST_F(DemoAnexos2021, EducationsYearIsCommittedInJanuaryAndTheCashIsTheIcmsAndFpm)
{
    struct Caso {
        QDate fim;
        const char *fundeb, *subtotal, *caixa, *semCaixa, *aplicado;
    };
    for (const Caso& c : {Caso{QDate(2021, 2, 28), "618271.02", "2418271.02", "480393.77", "1319606.23", "1117164.79"},
                          Caso{QDate(2021, 4, 30), "1236542.04", "3036542.04", "1029512.43", "770487.57",
                               "2284554.47"}}) {
        SCOPED_TRACE(c.fim.toString(Qt::ISODate).toStdString());
        TdmAnexos2021& m = imprime(c.fim, QStringLiteral("III"));
        const std::map<QString, QString> i = ValoresDemo::Por_Linha(m, QStringLiteral("III"));
        EXPECT_EQ(i.at(QStringLiteral("361")), QLatin1String("0|1490000|0|1490000"));
        EXPECT_EQ(i.at(QStringLiteral("0012")), QLatin1String("0|1490000|0|1490000"));
        EXPECT_EQ(i.at(QStringLiteral("365")), QLatin1String("0|310000|0|310000"));
        const std::map<int, Decimal> ii = BaseAnexos::linhas(tabela("III", "II"));
        EXPECT_EQ(ii.at(1), D("0"));
        EXPECT_EQ(ii.at(2), D(c.fundeb));
        EXPECT_EQ(ii.at(3), D("1800000"));
        EXPECT_EQ(ii.at(4), D(c.subtotal));
        EXPECT_EQ(ii.at(5), D(c.caixa));
        EXPECT_EQ(ii.at(6), D("0"));
        EXPECT_EQ(ii.at(8), D(c.semCaixa));
        EXPECT_EQ(ii.at(9), D("18500"));
        EXPECT_EQ(ii.at(10), D(c.aplicado));
    }
}

} // namespace TDemoAnexos2021Test_
