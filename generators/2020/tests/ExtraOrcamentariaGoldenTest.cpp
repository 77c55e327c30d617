// The 2020 extra-budget files against their golden files: the month of
// fixtures/AM/base.sql plus each case's rows, the year's writer, the file
// byte for byte and its log rows.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace ExtraOrcamentariaGoldenTest2020_ {

struct ArquivosExtra2020 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosExtra2020, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2020::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2020::kAno, c, s);
}

const TCasoMes kCasos[] = {
    // 2021's month a year earlier: the type 3 deposit's credit posted on
    // its own left out (its balance ends on the debit side); the caution
    // without balance nor movement not written, nor its payment, so that
    // the guarantee's payment is the first; the guarantee paid from an
    // account without court code written without account.
    {"AM", "EXT", "maio", "05"},
    // Only an account without balance nor movement (in cents): nothing to
    // write but the empty-file record.
    {"AM", "EXT", "sem_movimento", "06"},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosExtra2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ExtraOrcamentariaGoldenTest2020_
