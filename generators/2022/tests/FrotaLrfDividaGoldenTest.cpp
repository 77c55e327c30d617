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

} // namespace FrotaLrfDividaGoldenTest2022_
