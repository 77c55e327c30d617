// The 2018 planning files that differ from 2019's against their golden
// files: the base of fixtures/AM/base.sql plus each case's rows, the year's
// writer run with the year's clock, the file compared byte for byte and the
// log rows as text. The files alike are proven in generators/anos.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace PlanejamentoGoldenTest2018_ {

const TCasoMes kCasos[] = {
    // Each body's revenue with its own sources; the deductions named by
    // their kind, each under the source of the revenue it deducts; one
    // without a kind logged, one of kind 94 unnamed and unlogged.
    {"IP", "REC", "deducoes"},
    // A deduction whose account and revenue share body and source: the
    // case the years before 2022 write alike (generators/anos).
    {"IP", "REC", "receitas"},
    {"IP", "REC", "sem_previsao"},
    // The risks whose descriptions hold a kind's text as written, numbered
    // in order; the others not sent, each logged; none with an amount (99);
    // none of a kind (99 as well).
    {"IP", "RFIS", "riscos"},
    {"IP", "RFIS", "sem_riscos"},
    {"IP", "RFIS", "sem_tipo"},
    // A measure without description: the case every year writes alike.
    {"IP", "RFIS", "uma_providencia_sem_descricao"},
};

struct ArquivosPlanejamento2018 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosPlanejamento2018, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2018::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(Planejamento, ArquivosPlanejamento2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace PlanejamentoGoldenTest2018_
