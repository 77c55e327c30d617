// The 2020 complementary LRF data file against its golden file: the base
// month of fixtures/AM/base.sql plus the case's documents, the year's writer
// run with the year's clock, the file compared byte for byte and the log
// rows as text.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace DadosLRFGoldenTest2020_ {

const TCasoMes kCasos[] = {
    // December: the month's data with the initial appropriations and the
    // pension fund's adjustments, the credit operations without the
    // financial institution (this layout's record 20 has eight fields), the
    // RREO published and the RGF not.
    {"AM", "DCLRF", "dezembro", "12"},
};

struct DadosLRF2020 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(DadosLRF2020, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2020::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2020::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, DadosLRF2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace DadosLRFGoldenTest2020_
