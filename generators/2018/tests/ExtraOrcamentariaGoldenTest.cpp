// The 2018 extra-budget file against its golden files: the month of
// fixtures/AM/base.sql plus each case's rows, the year's writer, the file
// byte for byte and its log rows. What the years write alike is proven in
// the cross-year test.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace ExtraOrcamentariaGoldenTest2018_ {

struct ArquivosExtra2018 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosExtra2018, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2018::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c, s);
}

const TCasoMes kCasos[] = {
    // A type 3 deposit ending the month at zero: its final nature by its
    // sign, a credit, as any other balance's.
    {"AM", "EXT", "terceiro_zerado", "05"},
    // 2019's month a year earlier: the codes registered in May, a type
    // without court code, a type 3 deposit's credit posted on its own left
    // out, the transfers' fixed sides, the payments with their documents; an
    // account without type reported once (the warning and the error alike).
    {"AM", "EXT", "maio", "05"},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosExtra2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ExtraOrcamentariaGoldenTest2018_
