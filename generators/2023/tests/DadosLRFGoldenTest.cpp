// The 2023 complementary LRF data file against its golden files: June's
// personnel expenses not executed in the budget after the publications, for
// the city hall and the chamber. The records the years write alike are the
// other years' months (generators/anos).
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace DadosLRFGoldenTest2023_ {

const TCasoMes kCasos[] = {
    // A valid nature, one of 3.1.73, one of four digits, one without
    // justification, one without nature; May's row stays out.
    {"AM", "DCLRF", "despesas", "06"},
    // The chamber: no data of the month, its publication and expenses.
    {"AM", "DCLRF", "despesas_camara", "06", 2, "01"},
};

struct DadosLRF2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(DadosLRF2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, DadosLRF2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace DadosLRFGoldenTest2023_
