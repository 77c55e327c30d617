// Annexes VIII and III of the demo's 2022 books (schema/demo/2022, the 2021
// exercise beside it as scripts/demo --ano 2022 opens it) for the two-month
// periods the demo's months fill, read against the rows by hand.
#include "annexes/2022/TdmAnexos2022.h"

#include "annexes/tests/2021/FundebDemo2021.h"
#include "annexes/tests/2022/BaseAnexos2022.h"
#include "annexes/tests/engine/ValoresDemo.h"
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

// Annex VIII: the fund commits its year in January (2103 2.480.000,00 on
// 118, 2104 420.000,00 on 119, 2105 70.000,00 on 166, 2106 38.000,00 on
// 167) and liquidates nothing before 30/11; its returns reach its account
// 98002 with each month's quotas (206.000,00 of 118 and 36.000,00 of 119),
// which opened the year with the 4.200,00 of 2021's payable 12 (118). To
// February 484.000,00 received and 488.200,00 in the bank (416.200,00 of
// 118, 72.000,00 of 119); to April 968.000,00 and 972.200,00 (828.200,00,
// 144.000,00). The payables without cash are the commitments less each
// source's cash: 118 2.480.000,00 - 828.200,00 = 1.651.800,00 to April; the
// VAAT complement's (166, 167) has no money before June.
TEST_F(DemoAnexos2022, TheFundsReturnsReachItsAccountFromJanuary)
{
    struct Caso {
        QDate fim;
        FundebDemo2021::TPeriodo periodo;
    };
    for (const Caso& c : {Caso{QDate(2022, 2, 28), {"484000", "488200", "2063800|348000|2411800|70000|38000|108000",
                                                 "416200|72000|488200|0|0|0"}},
                          Caso{QDate(2022, 4, 30), {"968000", "972200", "1651800|276000|1927800|70000|38000|108000",
                                                 "828200|144000|972200|0|0|0"}}}) {
        SCOPED_TRACE(c.fim.toString(Qt::ISODate).toStdString());
        FundebDemo2021::Confere(valores(c.fim), c.periodo);
    }
}

// Annex III: payables of the exercise 1.800.000,00 of taxes (2101, 2102,
// 2109) and 2.900.000,00 of FUNDEB (2103, 2104); the fund's fifths of the
// ICMS (104.020,51) and of the FPM (205.115,00) a month, against its returns
// (242.000,00 a month): to February 484.000,00 - 618.271,02 = -134.271,02,
// to April 968.000,00 - 1.236.542,04 = -268.542,04. The education's cash
// (98001/3) the FPM's and ICMS's 101 parts net of the fifths (355.199,15 +
// 130.025,64 - 309.135,51 = 176.089,28 a month) less payable 11 of 2021
// paid on 18/02 (18.500,00, without cash): 333.678,56 to February,
// 685.857,12 to April; the fund's (98002) 488.200,00 and 972.200,00.
// Payables without cash: of taxes 1.800.000,00 less the education's cash
// (1.466.321,44, 1.114.142,88), of FUNDEB 2.900.000,00 less its cash.
// FUNDEB's payable 12 of 2021 (4.200,00, inscribed with cash at
// 31/12/2021) is cancelled on 10/03: line 10 to April. Line 11 = (4 + 6 + 7
// + 9) - (5 + 8 + 10): to February 4.718.500,00 - (-134.271,02 +
// 3.878.121,44) = 974.649,58; to April 4.718.500,00 - (-268.542,04 +
// 3.041.942,88 + 4.200,00) = 1.940.899,16.
TEST_F(DemoAnexos2022, EducationsCashIsTheIcmsAndFundebsPayableIsCancelledInMarch)
{
    struct Caso {
        QDate fim;
        const char *resultado, *semCaixa81, *semCaixa82, *semCaixa, *cancelado, *aplicado, *caixa, *caixaFundeb,
            *retornos, *deducoes, *fpm;
    };
    for (const Caso& c : {Caso{QDate(2022, 2, 28), "-134271,02", "1466321,44", "2411800", "3878121,44", "0", "974649,58",
                               "333678,56", "488200", "484000", "618271,02", "410230"},
                          Caso{QDate(2022, 4, 30), "-268542,04", "1114142,88", "1927800", "3041942,88", "4200", "1940899,16",
                               "685857,12", "972200", "968000", "1236542,04", "820460"}}) {
        SCOPED_TRACE(c.fim.toString(Qt::ISODate).toStdString());
        const std::map<QString, QString> v = valores(c.fim, QStringLiteral("III"));
        EXPECT_EQ(v.at(QStringLiteral("4")), QLatin1String("0"));
        EXPECT_EQ(v.at(QStringLiteral("5")), QLatin1String(c.resultado));
        EXPECT_EQ(v.at(QStringLiteral("7.1")), QLatin1String("1800000"));
        EXPECT_EQ(v.at(QStringLiteral("7.2")), QLatin1String("2900000"));
        EXPECT_EQ(v.at(QStringLiteral("8.1")), QLatin1String(c.semCaixa81));
        EXPECT_EQ(v.at(QStringLiteral("8.2")), QLatin1String(c.semCaixa82));
        EXPECT_EQ(v.at(QStringLiteral("8")), QLatin1String(c.semCaixa));
        EXPECT_EQ(v.at(QStringLiteral("9.1")), QLatin1String("18500"));
        EXPECT_EQ(v.at(QStringLiteral("10.2")), QLatin1String(c.cancelado));
        EXPECT_EQ(v.at(QStringLiteral("11")), QLatin1String(c.aplicado));
        EXPECT_EQ(v.at(QStringLiteral("12.1")), QLatin1String(c.caixa));
        EXPECT_EQ(v.at(QStringLiteral("12.2")), QLatin1String(c.caixaFundeb));
        EXPECT_EQ(v.at(QStringLiteral("17.1")), QLatin1String(c.retornos));
        EXPECT_EQ(v.at(QStringLiteral("18")), QLatin1String(c.deducoes));
        EXPECT_EQ(v.at(QStringLiteral("18.1")), QLatin1String(c.fpm));
    }
}

} // namespace TDemoAnexos2022Test_
