// The 2019 monthly file whose layout records the suite keeps nothing of,
// each written once for every entity of code 0 the database holds, with
// every value empty and each empty value an error, against their golden
// files: the base month of fixtures/AM/base.sql plus each case's rows, the
// year's writer run with the year's clock, the file compared byte for byte
// and the log rows as text.
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace EntidadeZeroGoldenTest2019_ {

const TCasoMes kCasos[] = {
    // A special audit (10) and its responsible (11); without an entity of
    // code 0 "99;" alone.
    {"AM", "TCE", "entidade_zero", "05"},
    {"AM", "TCE", "sem_entidade_zero", "05"},
};

struct EntidadeZero2019 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(EntidadeZero2019, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2019::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2019::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, EntidadeZero2019, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace EntidadeZeroGoldenTest2019_
