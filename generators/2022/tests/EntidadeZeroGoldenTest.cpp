// The 2022 monthly files whose layout records the suite keeps nothing of,
// each written once for every entity of code 0 the database holds, with
// every value empty and each empty value an error, against their golden
// files: the base month of fixtures/AM/base.sql plus each case's rows, the
// year's writer run with the year's clock, the file compared byte for byte
// and the log rows as text.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace EntidadeZeroGoldenTest2022_ {

const TCasoMes kCasos[] = {
    // No process in May: JULGLIC's and HOMOLIC's record 30, HABLIC's
    // credentialing (20).
    {"AM", "JULGLIC", "entidade_zero", "05"},
    {"AM", "HOMOLIC", "entidade_zero", "05"},
    {"AM", "HABLIC", "entidade_zero", "05"},
    // The city hall's decree of May, then the rules for micro and small
    // companies (20), of the layout without the subcontracting percentage.
    {"AM", "REGLIC", "entidade_zero", "05"},
    // An invoice's record 10, its item (11), its liquidation (20).
    {"AM", "NTF", "entidade_zero", "05", 1, "02", -1, 6},
    // A special audit (10), its agreement (11) and its responsible (12);
    // without an entity of code 0 "99;" alone.
    {"AM", "TCE", "entidade_zero", "05"},
    {"AM", "TCE", "sem_entidade_zero", "05"},
};

struct EntidadeZero2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(EntidadeZero2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, EntidadeZero2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace EntidadeZeroGoldenTest2022_
