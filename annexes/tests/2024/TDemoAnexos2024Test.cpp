// Annexes VIII and III of the demo's 2024 books (schema/demo/2024) for the
// two-month periods the demo's months fill, read against the rows by hand.
#include "annexes/2024/TDmAnexos2024.h"

#include "annexes/tests/2024/BaseAnexos2024.h"
#include "annexes/tests/engine/ValoresDemo.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"

#include <QDate>
#include <gtest/gtest.h>
#include <map>

namespace TDemoAnexos2024Test_ {

struct DemoAnexos2024 : BaseAnexos2024::Teste {
    // The annex to `fim`: each row's number (the text before " - ") and its
    // amounts joined by "|", quadro by quadro.
    std::map<QString, QString> valores(const QDate& fim, const QString& anexo = QStringLiteral("VIII"))
    {
        TDmAnexos2024& m =
            instala(2024, {}, fim, [](TestInstalacao& i) { FixturaDemo::CarregaDoAno(i, QStringLiteral("2024")); });
        m.imprimir(anexo, false);
        return ValoresDemo::Por_Linha(m, anexo);
    }
};

// The FUNDEB's revenue reaches the books on its days (the transfer of
// 10/03, 182.450,00; the VAAF of 15/04, 24.800,00): none in January and
// February, 207.250,00 to April. The exercise's FUNDEB commitments of the
// annex rows (the teachers' pay, 248.000,00, and the VAAF's 22.600,00) are
// made in June, after the months the demo books (no EMP sends them before):
// no payable of the exercise to April. The payable 7815 of 2023 (9.800,00
// owed, 3.500,00 of its source's cash at the opening) is paid on 11/03,
// 6.200,00: 2.700,00 of it beyond that cash, in the second period only.
TEST_F(DemoAnexos2024, TheFundebOfTheFirstTwoPeriodsIsTheBooks)
{
    struct Caso {
        QDate fim;
        const char *impostos, *vaaf, *total, *restos, *pagosSemCaixa;
    };
    for (const Caso& c : {Caso{QDate(2024, 2, 29), "0", "0", "0", "0|0|0|0|0", "0|0|0"},
                          Caso{QDate(2024, 4, 30), "182450", "24800", "207250", "0|0|0|0|0", "0|0|2700"}}) {
        SCOPED_TRACE(c.fim.toString(Qt::ISODate).toStdString());
        const std::map<QString, QString> v = valores(c.fim);
        EXPECT_EQ(v.at(QStringLiteral("1.1")), QLatin1String(c.impostos));
        EXPECT_EQ(v.at(QStringLiteral("2.1")), QLatin1String(c.vaaf));
        EXPECT_EQ(v.at(QStringLiteral("5")), QLatin1String(c.total));
        EXPECT_EQ(v.at(QStringLiteral("10")), QLatin1String(c.restos));
        EXPECT_EQ(v.at(QStringLiteral("17")), QLatin1String(c.pagosSemCaixa));
    }
}

// Lines 11, 13 and 16 set each period's cash against what the payables owed
// at its end. On 29/02 the payable 7815 still owes its 9.800,00 (6.200,00 paid
// on 11/03) against the 3.500,00 of 7801/1 (group 540): 6.300,00 without cash,
// line 13 = 0 - 6.300,00. On 30/04 it owes 3.600,00 against 179.750,00
// (3.500,00 + 182.450,00 - 6.200,00): nil. The exercise's FUNDEB commitments
// (7811, 7813: 248.000,00 and 12.800,00) are made in June: nothing owed on
// line 16 in either period (8.100,00 and 3.300,00 read before from their
// December totals).
TEST_F(DemoAnexos2024, ThePayablesAreThoseOwedAtThePeriodsEnd)
{
    struct Caso {
        QDate fim;
        const char *semCaixa, *total;
    };
    for (const Caso& c : {Caso{QDate(2024, 2, 29), "6300|0|0|0|6300", "-6300|0|0|0|-6300"},
                          Caso{QDate(2024, 4, 30), "0|0|0|0|0", "0|0|0|0|0"}}) {
        SCOPED_TRACE(c.fim.toString(Qt::ISODate).toStdString());
        const std::map<QString, QString> v = valores(c.fim);
        EXPECT_EQ(v.at(QStringLiteral("11")), QLatin1String(c.semCaixa));
        EXPECT_EQ(v.at(QStringLiteral("13")), QLatin1String(c.total));
        EXPECT_EQ(v.at(QStringLiteral("16")), QLatin1String("0|0|0"));
    }
}

// The IPVA share collected on 29/03 is a FUNDEB base: its 20 %, 128.075,20
// of 640.376,00, is revenue transferred to the fund (annex III line 6), none
// in January and February (the ICMS's deductions of the annex rows are of
// June and December).
TEST_F(DemoAnexos2024, TheIpvasFundebShareIsTransferredInMarch)
{
    EXPECT_EQ(valores(QDate(2024, 2, 29), QStringLiteral("III")).at(QStringLiteral("6")), QLatin1String("0"));
    EXPECT_EQ(valores(QDate(2024, 4, 30), QStringLiteral("III")).at(QStringLiteral("6")), QLatin1String("128075,2"));
}

// Quadro I of annex III: no EMP of January to May sends the education's
// commitments of the annex rows (4101 to 4107, committed on 03/06), so no
// spending of the exercise's sources is in the first periods: line 1 (the
// ordinary resources, 2.306.000,00 before: 4101, 4102, 4103), line 2 (the
// other sources, 95.000,00: 4105) and their total, line 4, are nil.
TEST_F(DemoAnexos2024, NoEducationSpendingBeforeTheBooksCommitIt)
{
    for (const QDate fim : {QDate(2024, 2, 29), QDate(2024, 4, 30)}) {
        SCOPED_TRACE(fim.toString(Qt::ISODate).toStdString());
        const std::map<QString, QString> iii = valores(fim, QStringLiteral("III"));
        for (const char* linha : {"1", "2", "4"})
            EXPECT_EQ(iii.at(QString::fromLatin1(linha)), QLatin1String("0|0|0|0")) << linha;
    }
}

} // namespace TDemoAnexos2024Test_
