// The 2021 budget-alteration files LAO and AOC against their golden files:
// May's laws with an article text of more than 512 characters; May's decrees
// with their laws, origins and credits, a reopened credit's surplus, the
// chamber's run and a month without decrees. LAO's other months are the
// other years' (generators/anos).
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace OrcamentoGoldenTest2021_ {

const TCasoMes kCasos[] = {
    {"AM", "LAO", "leis_do_mes", "05"},
    {"AM", "AOC", "decretos_do_mes", "05"},
    {"AM", "AOC", "sem_decreto", "05"},
    {"AM", "AOC", "camara", "05", 2, "01"},
};

struct ArquivosOrcamento2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosOrcamento2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosOrcamento2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace OrcamentoGoldenTest2021_
