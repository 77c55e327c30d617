// Annexes VIII and III of the demo's 2022 books (schema/demo/2022, the 2021
// exercise beside it as scripts/demo --ano 2022 opens it) for the two-month
// periods the demo's months fill, read against the rows by hand.
#include "annexes/2022/TdmAnexos2022.h"

#include "annexes/tests/2021/FundebDemoAntesDeJunho.h"
#include "annexes/tests/2022/BaseAnexos2022.h"
#include "annexes/tests/2024/ValoresDemo.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"

#include <QDate>
#include <gtest/gtest.h>
#include <map>

namespace TDemoAnexos2022Test_ {

struct DemoAnexos2022 : BaseAnexos2022::Teste {
    // The annex to `fim`: each row's number (the text before " - ") and its
    // amounts joined by "|", quadro by quadro.
    std::map<QString, QString> valores(const QDate& fim, const QString& anexo = QStringLiteral("VIII"))
    {
        TdmAnexos2022& m = instala(2022, {}, fim, [](TestInstalacao& i) {
            FixturaDemo::CarregaDoAno(i, QStringLiteral("2022"));
            FixturaDemo::CarregaAnoAnterior(i, QStringLiteral("2021"));
        });
        m.imprimir(anexo, false);
        return ValoresDemo::Por_Linha(m, anexo);
    }
};

// The fund as FundebDemoAntesDeJunho reads it (the first transfer 21010
// of 30/06/2022).
TEST_F(DemoAnexos2022, TheFundebsYearIsCommittedInJanuaryWithoutItsRevenue)
{
    for (const QDate fim : {QDate(2022, 2, 28), QDate(2022, 4, 30)}) {
        SCOPED_TRACE(fim.toString(Qt::ISODate).toStdString());
        FundebDemoAntesDeJunho::Confere(valores(fim));
    }
}

// Annex III: payables of the exercise 1.800.000,00 of taxes (2101, 2102,
// 2109) and 2.900.000,00 of FUNDEB (2103, 2104); the ICMS's 20 % for FUNDEB
// 104.020,51 a month; the education's cash (98001/3) 416.082,04 net a month
// less payable 11 of 2021 paid on 18/02 (18.500,00, without cash): 813.664,08
// to February, 1.645.828,16 to April. FUNDEB's payable 12 of 2021 (4.200,00,
// inscribed with cash at 31/12/2021) is cancelled on 10/03: line 10 to
// April. Line 11 = (4 + 6 + 7 + 9) - (5 + 8 + 10): to February 4.718.500,00 -
// (-208.041,02 + 3.886.335,92) = 1.040.205,10; to April 4.718.500,00 -
// (-416.082,04 + 3.054.171,84 + 4.200,00) = 2.076.210,20.
TEST_F(DemoAnexos2022, EducationsCashIsTheIcmsAndFundebsPayableIsCancelledInMarch)
{
    struct Caso {
        QDate fim;
        const char *resultado, *semCaixa81, *semCaixa, *cancelado, *aplicado, *caixa, *icms;
    };
    for (const Caso& c : {Caso{QDate(2022, 2, 28), "-208041,02", "986335,92", "3886335,92", "0", "1040205,1", "813664,08",
                               "208041,02"},
                          Caso{QDate(2022, 4, 30), "-416082,04", "154171,84", "3054171,84", "4200", "2076210,2",
                               "1645828,16", "416082,04"}}) {
        SCOPED_TRACE(c.fim.toString(Qt::ISODate).toStdString());
        const std::map<QString, QString> v = valores(c.fim, QStringLiteral("III"));
        EXPECT_EQ(v.at(QStringLiteral("4")), QLatin1String("0"));
        EXPECT_EQ(v.at(QStringLiteral("5")), QLatin1String(c.resultado));
        EXPECT_EQ(v.at(QStringLiteral("7.1")), QLatin1String("1800000"));
        EXPECT_EQ(v.at(QStringLiteral("7.2")), QLatin1String("2900000"));
        EXPECT_EQ(v.at(QStringLiteral("8.1")), QLatin1String(c.semCaixa81));
        EXPECT_EQ(v.at(QStringLiteral("8.2")), QLatin1String("2900000"));
        EXPECT_EQ(v.at(QStringLiteral("8")), QLatin1String(c.semCaixa));
        EXPECT_EQ(v.at(QStringLiteral("9.1")), QLatin1String("18500"));
        EXPECT_EQ(v.at(QStringLiteral("10.2")), QLatin1String(c.cancelado));
        EXPECT_EQ(v.at(QStringLiteral("11")), QLatin1String(c.aplicado));
        EXPECT_EQ(v.at(QStringLiteral("12.1")), QLatin1String(c.caixa));
        EXPECT_EQ(v.at(QStringLiteral("18.2")), QLatin1String(c.icms));
    }
}

} // namespace TDemoAnexos2022Test_
