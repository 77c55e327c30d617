// The 2018 revenue files REC and ARC and the budget's alterations AOC
// against their golden files: the
// sources with the pension-fund contributor's CNPJ, two deductions of one
// nature each with its own source, a nature's contributors summed into one
// line per source, the months without collections or reversals, and the
// decrees' accounts altered with their kind.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ReceitaOrcamentoGoldenTest2018_ {

const TCasoMes kCasos[] = {
    // The tax of two contributors on one source in one line; two
    // deductions under two identifiers, each with its own source; the
    // contributor of 121004 as digits, missing on two sources (one error);
    // a code of 9 left out, one of 999 kept.
    {"AM", "REC", "receitas_do_mes", "05"},
    {"AM", "REC", "sem_receita", "05"},
    // Two deductions of one nature, each record 10 followed by its own
    // source only.
    {"AM", "REC", "duas_deducoes", "05"},
    // Reversals of two contributors on one source in one line; a
    // deduction's reversal unsigned; 721004 without its contributor.
    {"AM", "ARC", "estornos", "05"},
    {"AM", "ARC", "sem_estorno", "05"},
    // Two deductions of one nature, each record 20 followed by its own
    // source only.
    {"AM", "ARC", "duas_deducoes", "05"},
    // The decrees' origins: each account altered in one record 14 of its
    // kind, the reductions under the origin of the credits by the same rule.
    {"AM", "AOC", "origens", "05"},
    // A law without its kind (logged, the kind of alteration kept), one of
    // the percentages (LAOP), one not registered (no record 12).
    {"AM", "AOC", "leis", "05"},
};

struct ArquivosReceitaOrcamento2018 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosReceitaOrcamento2018, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2018::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosReceitaOrcamento2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ReceitaOrcamentoGoldenTest2018_
