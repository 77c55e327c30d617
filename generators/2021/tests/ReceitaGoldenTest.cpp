// The 2021 revenue files REC and ARC against their golden files: May's
// collections and reversals per nature and source with the documents the
// pension-fund and agreement natures must carry; the months without any.
// PAREC's months are 2022's (generators/anos).
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ReceitaGoldenTest2021_ {

const TCasoMes kCasos[] = {
    // Plain, regularized and amended collections, two deductions of one
    // nature, the pension fund's contributor and the agreements' documents.
    {"AM", "REC", "receitas_do_mes", "05"},
    {"AM", "REC", "sem_receita", "05"},
    // Two deductions of one nature, each record 10 followed by its own
    // source only.
    {"AM", "REC", "duas_deducoes", "05"},
    // Reversed collections and deductions, a regularization without its
    // year and a year without regularization.
    {"AM", "ARC", "estornos", "05"},
    {"AM", "ARC", "sem_estorno", "05"},
    // Two deductions of one nature, each record 20 followed by its own
    // source only.
    {"AM", "ARC", "duas_deducoes", "05"},
};

struct ArquivosReceita2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosReceita2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosReceita2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ReceitaGoldenTest2021_
