// The 2024 monthly files of the fiscal-responsibility and planning data
// against their golden files where the year's file differs from the other
// years' (the rest is proven in generators/anos): the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with
// the year's clock, the file compared byte for byte and the log rows as text.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace LRFGoldenTest_ {

const TCasoMes kCasos[] = {
    // A statement saved without its code keeps its details without one,
    // and no detail is logged for the missing code.
    // The same commitment number on two dates as two commitments, one
    // without availability written without its sources, group 704 out of
    // the cash per source; numbers padded to five digits.
    {"AM", "IDERP", "dezembro", "12", 1, "02", -1, 5},
    {"AM", "DIPR", "sem_codigo", "05", 3, "05"},
};

struct ArquivosLRF2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosLRF2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosLRF2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace LRFGoldenTest_
