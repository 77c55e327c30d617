// The 2022 files of the fleet, the complementary LRF data, the consolidated
// debt and the pension statement against their golden files: the base
// month of fixtures/AM/base.sql plus each case's rows, the year's writer run
// with the year's clock, the file compared byte for byte and the log rows as
// text. The records the years write alike are the other years' months
// (generators/anos).
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace FrotaLrfDividaGoldenTest2022_ {

const TCasoMes kCasos[] = {
    // The fleet's May: a car and a hired machine registered (the machine in
    // July, used in May: stamped and sent now), their expenses from stock
    // (two items of one requisition in one record, from the lower reading
    // to the higher) and under commitment, a school route and two
    // write-offs; April's requisition and route and a registration of April
    // left out. Commitments padded to six digits.
    {"AM", "CVC", "maio", "05", 1, "02", -1, 6},
    // January: the previous reading is the car's initial one; a
    // registration of 2021 never sent stays out.
    {"AM", "CVC", "janeiro", "01"},
    // The entity's fleet only: the chamber's registration and write-off of
    // May stay out; expenses without readings.
    {"AM", "CVC", "frota_da_entidade", "05", 1, "02", -1, 6},
    // Nothing of the fleet in the month: "99;".
    {"AM", "CVC", "sem_frota", "05"},
    // The month's data with the liabilities recognised, the goal missed and
    // its measures, the publications (one without its place, one of
    // another report, one not published) and the personnel expenses not
    // executed in the budget (one of 3.1.95); May's rows stay out.
    {"AM", "DCLRF", "junho", "06"},
    // Data and publications kept for another month only: both logged, "99;".
    {"AM", "DCLRF", "sem_dados_do_mes", "05"},
    // December: the credit operations contracted, none forbidden; missing
    // documents are no finding.
    {"AM", "DCLRF", "dezembro", "12"},
    // The pension fund's statements (one of another month, the last one's
    // code for the details; one of the city hall left out) and May's
    // details under that code, one of the city hall with its court code;
    // each lacks what its kind requires; June's and the other code's left
    // out; a rate of 12.345.
    {"AM", "DIPR", "maio", "05", 3, "05"},
    // A pension fund without a statement of its own: "99;".
    {"AM", "DIPR", "sem_cabecalho_proprio", "05", 3, "05"},
    // The city hall never sends the statement.
    {"AM", "DIPR", "prefeitura", "05"},
    // The debts of May: a law of the month, two debts registered (one of an
    // act without law, kind "00"), the movements of four (a lawsuit with
    // two cancellations, kind 05 without creditor); one paid off and the
    // chamber's left out.
    {"AM", "DDC", "maio", "05"},
    // January: the previous balance on 31 December of the year before.
    {"AM", "DDC", "janeiro", "01"},
    // The pension fund's balance of its debt accounts, with and without one.
    {"AM", "DDC", "rpps", "05", 3, "05"},
    // Another client base's fund under the same entity code stays out.
    {"AM", "DDC", "rpps_outra_base", "05", 3, "05", 1},
    {"AM", "DDC", "rpps_sem_saldo", "05", 3, "05"},
    // No debt of the city hall: "99;".
    {"AM", "DDC", "sem_dividas", "05"},
};

struct FrotaLrfDivida2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(FrotaLrfDivida2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, FrotaLrfDivida2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// A run of the log only writes nothing to the database: the machine
// registered in July and used in May is not stamped into May, yet read as
// stamped, so its record 10 (and the missing make it logs) is checked as in
// a full run; the rest of the file as always.
TEST(FrotaSoLog2022, ALogOnlyRunStampsNoRegistration)
{
    const ExecucaoAno::TSaida s =
        ExecucaoAno::Executa(Ano2022::kAno, Ano2022::kAno, {"AM", "CVC", "maio", "05", 1, "02", -1, 6}, {}, nullptr,
                             [](TModuloGerador& dm) { dm.Apenas_Log = true; });
    const QString log = QString::fromUtf8(s.log);
    EXPECT_TRUE(log.contains(QStringLiteral("VEÍCULO RST2B34"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("(10) CÓDIGO DA UNIDADE | É POSSÍVEL QUE A UNIDADE 02003")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("(20) TIPO DO GASTO"))) << log.toStdString();
}

} // namespace FrotaLrfDividaGoldenTest2022_
