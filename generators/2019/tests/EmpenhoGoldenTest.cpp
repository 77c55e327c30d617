// The 2019 commitment, unpaid-commitment, liquidation and liquidation-
// annulment files against their golden files: the month of
// fixtures/AM/base.sql plus each case's rows, the year's writer, the file
// byte for byte and its log rows. The cases show what the 2019 layout writes
// otherwise than 2020's; what the years write alike is proven in the
// cross-year test.
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace EmpenhoGoldenTest2019_ {

struct ArquivosEmpenho2019 : ::testing::TestWithParam<ExecucaoAno::TCasoExercicio> {};

TEST_P(ArquivosEmpenho2019, FileAndLogAsTheCourtReceivesThem)
{
    const ExecucaoAno::TCasoExercicio& c = GetParam();
    ExecucaoAno::Confere_Golden(Ano2019::kAno, c.caso, ExecucaoAno::Executa_Com_Exercicio(Ano2019::kAno, c));
}

const ExecucaoAno::TCasoExercicio kCasos[] = {
    // The first of two officers over the date signs; a carona of a price
    // registration is a trading session (kind 2) with its process; a process
    // homologated seven exercises back takes its unit from that exercise's
    // database, one of an exercise without database and one of the exercise
    // the entity's; the pension fund's advice names this module as 2019
    // calls it.
    {{"AM", "EMP", "oficiais_e_processos", "05", 1, "05"}, "2012", "04001"},
    // The first of two officers over the date signs a liquidation; an empty
    // CPF is told missing and as no natural person's.
    {{"AM", "LQD", "dois_liquidantes", "05"}},
    // A cancellation on a Fundeb source goes with its act like any other; a
    // month with movements and no configuration document is warned of and
    // sends the empty-file record. (The document's rows of another entity
    // stay out, as in the newer layouts: they are that entity's payables,
    // sent in its own file; the months of generators/anos show it.)
    {{"AM", "RSP", "fonte_fundeb", "05"}},
    {{"AM", "RSP", "sem_documento", "05"}},
    // Two annulments of a commitment by their own numbers, whatever their
    // liquidations' order, and an annulment-type commitment's liquidation,
    // which goes as the annulment of its commitment's liquidation.
    {{"AM", "ALQ", "anulacao_da", "05"}},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosEmpenho2019, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace EmpenhoGoldenTest2019_
