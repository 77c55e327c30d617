// The 2019 trial balance: the balances of SICOM_MG_SALDOS rebuilt for
// January, March (from January) and the closing month of the city hall
// (fixtures/BALANCETE/BALANCETE/exercicio.sql, 2020's a year earlier, and
// the accounts of SaldosBalancete::Contas_Do_Ano) and the file written
// from them; the details checked at each of the month's movements during
// the rebuild; a database of two client bases refused; the run's purchases
// lock before the trial balance's writers and its journal lock.
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/BalanceteTeste.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/SaldosBalancete.h"

#include "pcasp/InstalaPCASP.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace BalanceteGoldenTest2019_ {

QStringList Linhas(int empresa, int mes)
{
    return SaldosBalancete::Linhas(empresa, mes, 2019);
}

using SaldosBalancete::Conta;
using SaldosBalancete::kUnidade01005;
using SaldosBalancete::kUnidadeZero;
using SaldosBalancete::Linha;

// January, worked out by hand from the fixture's rows: each account opens
// with the chart's opening (month 00 with month 01); a detail's opening
// entry (111110100 "F", IE 1) is its opening, every other January movement
// leaves the opening empty ("-"); 411110100 of month 00 alone; the type-29
// debt 221110000 without detail (types 11 to 28 only); the type-26 person
// typed " 1" as "2"; the type-17 bank account by DESCON's court code, its
// source empty; the budget allocation on the unit 01005 and, for the unit
// TABUNIDADE lacks, "0".
const QStringList kJaneiro = {
    Conta("111110100", "1000.00 | 500.00 | 200.00 | 1300.00"),
    Linha("111110100", "15", QStringLiteral("111110100;00000000;F;"), "1000.00 | 300.00 | 200.00 | 1100.00"),
    Linha("111110100", "15", QStringLiteral("111110100;00000000;P;"), "- | 200.00 | 0.00 | 200.00"),
    Conta("111120100", "0.00 | 50.00 | 50.00 | 0.00"),
    Linha("111120100", "15", QStringLiteral("111120100;00000000;;"), "- | 50.00 | 50.00 | 0.00"),
    Conta("113110100", "0.00 | 80.00 | 0.00 | 80.00"),
    Linha("113110100", "17", QStringLiteral("113110100;00000000;P;0001234;;"), "- | 80.00 | 0.00 | 80.00"),
    Conta("211110100", "-300.00 | 0.00 | 100.00 | -400.00"),
    Conta("218910000", "0.00 | 0.00 | 70.00 | -70.00"),
    Linha("218910000", "16", QStringLiteral("218910000;00000000;P;;"), "- | 0.00 | 70.00 | -70.00"),
    Conta("221110000", "0.00 | 0.00 | 60.00 | -60.00"),
    Conta("237110100", "0.00 | 10.00 | 0.00 | 10.00"),
    Conta("411110100", "0.00 | 0.00 | 0.00 | 0.00"),
    Conta("522110101", "0.00 | 320.00 | 100.00 | 220.00"),
    Linha("522110101", "11", QLatin1String(kUnidade01005), "- | 300.00 | 100.00 | 200.00"),
    Linha("522110101", "11", QLatin1String(kUnidadeZero), "- | 20.00 | 0.00 | 20.00"),
    Conta("631100000", "0.00 | 40.00 | 0.00 | 40.00"),
    Linha("631100000", "26", QStringLiteral("631100000;00000000;2;12345678000190;F;"), "- | 40.00 | 0.00 | 40.00"),
    Conta("821110000", "0.00 | 50.00 | 0.00 | 50.00"),
};

struct Balancete : TBalanceteTeste<TdmGera2019> {
    Balancete() : TBalanceteTeste(Ano2019::kAno, &Ano2019::Modulo, &Instala_PCASP) {}
    void SetUp() override
    {
        TBalanceteTeste::SetUp();
        inst.Executa(inst.Ano(), SaldosBalancete::Contas_Do_Ano(2019));
    }
};

TEST_F(Balancete, JanuaryByTheChartsOpeningAndTheMonthsEntries)
{
    Reconstroi("01");
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
    // Another entity's rows of the month stay.
    EXPECT_EQ(Linhas(2, 1),
              QStringList{QStringLiteral("111110100 | 00 | 111110100;00000000; | 5.00 | 0.00 | 0.00 | 5.00")});
}

TEST_F(Balancete, MarchFromJanuaryCarriesTheDetails)
{
    Reconstroi("03", true);
    EXPECT_EQ(Linhas(1, 3), SaldosBalancete::Marco_Das_Contas_Do_Ano());
}

TEST_F(Balancete, TheClosingMonthTakesTheBudgetsDebitsAndCreditsApart)
{
    Reconstroi("13");
    EXPECT_EQ(Linhas(1, 13), SaldosBalancete::Encerramento_Das_Contas_Do_Ano());
}

// A detail is checked at each of the month's own movements while the month
// is rebuilt: January's gaps are told; in March only the detail moving
// then is (218920000, though its line is left out for being all zeros),
// not the one carried from January (218910000's source); earlier months
// rebuilt first log nothing.
TEST_F(Balancete, TheDetailsAreCheckedAtTheMonthsOwnMovements)
{
    const QString conta = QStringLiteral(" | NÃO INFORMADO. | TIPO CONTA CORRENTE: ");
    EXPECT_EQ(Reconstroi("01", false),
              (QStringList{QStringLiteral("ADVERTENCIA | ATRIBUTO SUPERÁVIT FINANCEIRO") + conta
                               + QStringLiteral("15, CONTA CONTÁBIL: 111120100"),
                           QStringLiteral("ADVERTENCIA | FONTE DE RECURSOS") + conta
                               + QStringLiteral("17, CONTA CONTÁBIL: 113110100"),
                           QStringLiteral("ADVERTENCIA | FONTE DE RECURSOS") + conta
                               + QStringLiteral("16, CONTA CONTÁBIL: 218910000")}));
    EXPECT_EQ(Reconstroi("03", true),
              (QStringList{QStringLiteral("ADVERTENCIA | ATRIBUTO SUPERÁVIT FINANCEIRO") + conta
                               + QStringLiteral("16, CONTA CONTÁBIL: 218920000"),
                           QStringLiteral("ADVERTENCIA | FONTE DE RECURSOS") + conta
                               + QStringLiteral("16, CONTA CONTÁBIL: 218920000")}));
}

// Every current-account type's detail query runs, in January and after,
// with this year's column lists and keys (types 29 to 32 have none).
TEST_F(Balancete, EveryTypesDetailQueryRuns)
{
    SaldosBalancete::Confere_Consultas_Dos_Tipos(inst, 2019, [this](const char* mes) { Reconstroi(mes); });
}

// The file of a month and its log: record 10 before the account's details,
// zero rows not written, zero balances' natures by the account's first
// digit; the checks' rows on the line the rebuild stands at (1); March from
// January; the closing month; a month without any balance: "99;".
using BalanceteTeste::TCasoArquivo;

struct BalanceteArquivo : Balancete, ::testing::WithParamInterface<TCasoArquivo> {};

TEST_P(BalanceteArquivo, FileAndLogAsTheCourtReceivesThem)
{
    Confere_Arquivo(GetParam().caso, GetParam().mes, GetParam().desdeJaneiro);
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, BalanceteArquivo,
                         ::testing::Values(TCasoArquivo{"janeiro", "01"}, TCasoArquivo{"marco", "03", true},
                                           TCasoArquivo{"encerramento", "13"}, TCasoArquivo{"sem_saldos", "07"}),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Balancete, ADatabaseOfTwoClientBasesIsRefused)
{
    Confere_Duas_Bases_Recusadas();
}

// A row the database refuses while the month is stored ends the rebuild
// with the database's error and leaves the month's stored rows as they were:
// neither the month deleted nor a row silently lost.
TEST_F(Balancete, ARefusedRowLeavesTheStoredMonthAsItWas)
{
    Confere_Linha_Recusada("631100000");
}

// An earlier commitment of GAVRO_RESTOS.XML found by its number, none for
// a number that is no number.
TEST_F(Balancete, AnEarlierCommitmentWhoseNumberIsNoNumberFindsNoRow)
{
    Confere_Resto_Sem_Numero();
}

} // namespace BalanceteGoldenTest2019_
