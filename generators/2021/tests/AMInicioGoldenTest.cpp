// The 2021 monthly files ORGAO and CONSOR against their golden files: the
// base month of fixtures/AM/base.sql plus each case's rows, the year's
// writer run with the year's clock, the file compared byte for byte and the
// log rows as text.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace AMInicioGoldenTest2021_ {

const TCasoMes kCasos[] = {
    // 2022's persons a year earlier: the tesoureiro and the budget's
    // officer are no type of this year, neither sent nor checked.
    {"AM", "ORGAO", "responsaveis", "05"},
};

struct ArquivosAMInicio2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosAMInicio2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosAMInicio2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace AMInicioGoldenTest2021_
