// Annexes VIII and III of the demo's 2023 books (the 2024 rows a year
// earlier with schema/demo/2023) for the two-month periods the demo's
// months fill, read against the rows by hand.
#include "annexes/tests/2023/BaseAnexos2023.h"
#include "annexes/tests/engine/ValoresDemo.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/testkit/GoldenFile.h"

#include <QDate>
#include <QDir>
#include <gtest/gtest.h>
#include <map>

namespace TDemoAnexos2023Test_ {

struct DemoAnexos2023 : BaseAnexos2023::Teste {
    std::map<QString, QString> valores(const QDate& fim, const QString& anexo)
    {
        TDmAnexos2024& m = instala(2023, {}, fim, [](TestInstalacao& i) {
            FixturaDemo::IniDemo(i);
            FixturaDemo::ExecutaUmAnoAntes(i, i.Ano(), QDir(GoldenFile::SourcePath(QStringLiteral("schema/demo/2024"))),
                                           QStringLiteral("2023"), QStringLiteral("2024"));
        });
        m.imprimir(anexo, false);
        return ValoresDemo::Por_Linha(m, anexo);
    }
};

// As the 2024 rows a year earlier: the FUNDEB's transfer of 10/03
// (182.450,00) and the VAAF of 15/04 (24.800,00) to April, nothing before;
// the exercise's FUNDEB commitments made in June, no payable of the exercise
// to April; the IPVA share of 29/03 transferring its 20 % (128.075,20) to the
// fund.
TEST_F(DemoAnexos2023, TheFundebOfTheFirstTwoPeriodsIsTheBooks)
{
    struct Caso {
        QDate fim;
        const char *impostos, *vaaf, *total, *restos, *transferidas;
    };
    for (const Caso& c : {Caso{QDate(2023, 2, 28), "0", "0", "0", "0|0|0|0|0", "0"},
                          Caso{QDate(2023, 4, 30), "182450", "24800", "207250", "0|0|0|0|0", "128075,2"}}) {
        SCOPED_TRACE(c.fim.toString(Qt::ISODate).toStdString());
        const std::map<QString, QString> viii = valores(c.fim, QStringLiteral("VIII"));
        EXPECT_EQ(viii.at(QStringLiteral("1.1")), QLatin1String(c.impostos));
        EXPECT_EQ(viii.at(QStringLiteral("2.1")), QLatin1String(c.vaaf));
        EXPECT_EQ(viii.at(QStringLiteral("5")), QLatin1String(c.total));
        EXPECT_EQ(viii.at(QStringLiteral("10")), QLatin1String(c.restos));
        EXPECT_EQ(valores(c.fim, QStringLiteral("III")).at(QStringLiteral("6")), QLatin1String(c.transferidas));
    }
}

// Lines 11 and 16 against what was owed at each period's end: on 28/02 the
// payable 7815 of 2022 owes 9.800,00 against 22.000,00 of group 540 (7801/1
// 3.500,00 and 7801/4 18.500,00), on 30/04 3.600,00 against 179.750,00 (less
// 6.200,00 and 18.500,00 paid, plus the 182.450,00 of 10/03): nil. The
// exercise's commitments of June owe nothing yet: line 16 nil (3.300,00 of
// 7813 read before from its December totals against no VAAT cash).
TEST_F(DemoAnexos2023, ThePayablesAreThoseOwedAtThePeriodsEnd)
{
    for (const QDate fim : {QDate(2023, 2, 28), QDate(2023, 4, 30)}) {
        SCOPED_TRACE(fim.toString(Qt::ISODate).toStdString());
        const std::map<QString, QString> viii = valores(fim, QStringLiteral("VIII"));
        EXPECT_EQ(viii.at(QStringLiteral("11")), QLatin1String("0|0|0|0|0"));
        EXPECT_EQ(viii.at(QStringLiteral("16")), QLatin1String("0|0|0"));
    }
}

// Quadro I of annex III, as 2024's a year earlier: the education's
// commitments of the annex rows are made on 03/06, so lines 1, 2 and 4 are
// nil in February and April (2.270.000,00 on line 1 before; 2.306.000,00 to
// April). The cancellation of 2022's payable 2231 on 14/03 (an AN row of
// DESPES on the payables' allotment 4131) is no spending of the exercise:
// the allotment has no function, its origin is the commitment's CFPRO_ANT,
// and the annex gives it the cancellations' line (it read -3.500,00 here
// while 4131 carried the function of an allocation of the exercise).
TEST_F(DemoAnexos2023, NoEducationSpendingBeforeTheBooksCommitIt)
{
    struct Caso {
        QDate fim;
        const char *ordinarios, *outras, *total;
    };
    for (const Caso& c : {Caso{QDate(2023, 2, 28), "0|0|0|0", "0|0|0|0", "0|0|0|0"},
                          Caso{QDate(2023, 4, 30), "0|0|0|0", "0|0|0|0", "0|0|0|0"}}) {
        SCOPED_TRACE(c.fim.toString(Qt::ISODate).toStdString());
        const std::map<QString, QString> iii = valores(c.fim, QStringLiteral("III"));
        EXPECT_EQ(iii.at(QStringLiteral("1")), QLatin1String(c.ordinarios));
        EXPECT_EQ(iii.at(QStringLiteral("2")), QLatin1String(c.outras));
        EXPECT_EQ(iii.at(QStringLiteral("4")), QLatin1String(c.total));
    }
}

} // namespace TDemoAnexos2023Test_
