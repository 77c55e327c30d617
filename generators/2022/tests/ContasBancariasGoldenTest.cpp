// The 2022 bank-accounts file against its golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with
// the year's clock, the file compared byte for byte and the log rows as
// text.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace ContasBancariasGoldenTest2022_ {

const TCasoMes kCasos[] = {
    // Accounts opened (one at an agency not registered, one without bank,
    // name or check digit), a revenue valued by its two entries, a fee, an
    // application, a move to the earlier exercise's source ("94"), a
    // revenue and its reversal, a revenue valued at zero, a Fundeb source
    // and another without balance, an account changed, one closed and a
    // movement before its account's opening.
    {"AM", "CTB", "maio", "05"},
    // A Fundeb return between two accounts ("95" leaving, "96" arriving)
    // and a revenue reversed on a detail of the suite's 3114 ("10").
    {"AM", "CTB", "fundeb", "05"},
    // January: the 1st in the opening balance, the 2nd a movement.
    {"AM", "CTB", "janeiro", "01"},
    // An entity of type 8: the application's kind and sequence; accounts
    // opened and nothing else, no "99;" after them.
    {"AM", "CTB", "autarquia", "05", 2, "05"},
    // Two accounts whose codes differ only in letter case: each its own
    // balance and movement, in the codes' order as spelled.
    {"AM", "CTB", "codigos_em_caixas", "05"},
};

struct ArquivosContasBancarias2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosContasBancarias2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosContasBancarias2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ContasBancariasGoldenTest2022_
