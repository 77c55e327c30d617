// The 2019 extra-budget files against their golden files: the month of
// fixtures/AM/base.sql plus each case's rows, the year's writer, the file
// byte for byte and its log rows.
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace ExtraOrcamentariaGoldenTest2019_ {

struct ArquivosExtra2019 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosExtra2019, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2019::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2019::kAno, c, s);
}

const TCasoMes kCasos[] = {
    // 2020's month a year earlier: the type 3 deposit's credit posted on
    // its own left out; the caution without balance nor movement not
    // written, nor its payment; the debit document of type 99 without a
    // description written without a log row.
    {"AM", "EXT", "maio", "05"},
    // Only an account without balance nor movement (in cents): nothing to
    // write but the empty-file record.
    {"AM", "EXT", "sem_movimento", "06"},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosExtra2019, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ExtraOrcamentariaGoldenTest2019_
