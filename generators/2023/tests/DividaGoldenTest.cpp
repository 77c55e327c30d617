// The 2023 consolidated-debt file against its golden files: May's debts
// registered and moved, the pension fund's balance, December's forecasts
// of credit operations and an empty month.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace DividaGoldenTest2023_ {

const TCasoMes kCasos[] = {
    // Debts registered in May and one of 2021 with a balance; one paid off
    // that moved, and the chamber's, stay out.
    {"AM", "DDC", "maio", "05"},
    // A credit operation contracted through revenue: the receipts of the
    // exercise before May in the previous balance, May's as contracting.
    {"AM", "DDC", "contratada_por_receita", "05"},
    // The pension fund's debt accounts up to and before May.
    {"AM", "DDC", "rpps", "05", 3, "05"},
    // Another client base's fund under the same entity code stays out.
    {"AM", "DDC", "rpps_outra_base", "05", 3, "05", 1},
    // December's forecasts of every entity and their contracts.
    {"AM", "DDC", "dezembro", "12"},
    // Nothing at all.
    {"AM", "DDC", "sem_dividas", "05"},
};

struct Divida2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Divida2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, Divida2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace DividaGoldenTest2023_
