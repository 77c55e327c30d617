// Annexes VIII and III of the demo's 2021 books (schema/demo/2021, the 2020
// exercise beside it as scripts/demo --ano 2021 opens it) for the two-month
// periods the demo's months fill, read against the rows by hand.
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/tests/2021/BaseAnexos2021.h"
#include "annexes/tests/2021/FundebDemoAntesDeJunho.h"
#include "annexes/tests/2024/ValoresDemo.h"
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

// The fund as FundebDemoAntesDeJunho reads it. Programme 0012 is one
// programme: its commitments (2103, 2105) count once. Payable 12 of 2020
// (118) is cancelled on 10/03, not paid.
TEST_F(DemoAnexos2021, TheFundebsYearIsCommittedInJanuaryWithoutItsRevenue)
{
    for (const QDate fim : {QDate(2021, 2, 28), QDate(2021, 4, 30)}) {
        SCOPED_TRACE(fim.toString(Qt::ISODate).toStdString());
        FundebDemoAntesDeJunho::Confere(valores(fim));
    }
}

// Annex III: January commits education's year of taxes (group 001):
// 361/0012 2101 1.250.000,00 and 2109 240.000,00, 365/0013 2102
// 310.000,00, 1.800.000,00 payables of the exercise (B), nothing paid. The
// ICMS's 20 % for FUNDEB is 104.020,51 a month (21014, 21027, 21028,
// 21029). The cash (D) is 107001's education detail: 2.000,00 opening,
// 416.082,04 net a month, less payable 11 of 2020 paid on 19/02 (18.500,00,
// without cash, H). To February: C 208.041,02 + 1.800.000,00 =
// 2.008.041,02, D 815.664,08, G 1.800.000,00 - 815.664,08 = 984.335,92,
// I 2.008.041,02 - 984.335,92 + 18.500,00 = 1.042.205,10. To April:
// C 416.082,04 + 1.800.000,00 = 2.216.082,04, D 1.647.828,16, G 152.171,84,
// I 2.082.410,20.
TEST_F(DemoAnexos2021, EducationsYearIsCommittedInJanuaryAndTheCashIsTheIcms)
{
    struct Caso {
        QDate fim;
        const char *fundeb, *subtotal, *caixa, *semCaixa, *aplicado;
    };
    for (const Caso& c : {Caso{QDate(2021, 2, 28), "208041.02", "2008041.02", "815664.08", "984335.92", "1042205.10"},
                          Caso{QDate(2021, 4, 30), "416082.04", "2216082.04", "1647828.16", "152171.84",
                               "2082410.20"}}) {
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
