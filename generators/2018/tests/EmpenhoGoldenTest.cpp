// The 2018 commitment file against its golden files: the month of
// fixtures/AM/base.sql plus each case's rows, the year's writer, the file
// byte for byte and its log rows. The cases show what the 2018 layout writes
// otherwise than 2019's; what the years write alike is proven in the
// cross-year test.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace EmpenhoGoldenTest2018_ {

struct ArquivosEmpenho2018 : ::testing::TestWithParam<ExecucaoAno::TCasoExercicio> {};

TEST_P(ArquivosEmpenho2018, FileAndLogAsTheCourtReceivesThem)
{
    const ExecucaoAno::TCasoExercicio& c = GetParam();
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c.caso, ExecucaoAno::Executa_Com_Exercicio(Ano2018::kAno, c));
}

const ExecucaoAno::TCasoExercicio kCasos[] = {
    // A contract signed after the month and an agreement signed after it
    // are sent as signed ("1") with their numbers and dates; a congener
    // agreement without date likewise; a commitment without contract keeps
    // its amendment term; a commitment of April liquidated in May is no late
    // link; the pension fund's advice names this module as 2018 calls it.
    {{"AM", "EMP", "contratos_e_convenios", "05", 1, "05"}},
    // The first of two officers over the date signs; a carona of a price
    // registration is a trading session (kind 2) with its process; a process
    // homologated in 2012 takes its unit from that exercise's database, one
    // of an exercise without database and one of the exercise the entity's.
    {{"AM", "EMP", "oficiais_e_processos", "05", 1, "05"}, "2012", "04001"},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosEmpenho2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace EmpenhoGoldenTest2018_
