// The 2020 planning-instruments and program-inclusion files that differ from
// 2021's against their golden files: the base month of fixtures/AM/base.sql
// plus each case's rows, the year's writer run with the year's clock, the
// file compared byte for byte and the log rows as text. The files alike are
// proven in generators/anos.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace PlanejamentoGoldenTest2020_ {

const TCasoMes kCasos[] = {
    // Goals 1 to 10 with their shares of the product, a goal entered twice
    // (the later row), a code that is no goal and the next year's row left
    // out.
    {"IP", "MTFIS", "metas"},
    // No goals: the three years, every amount 0,00 and every share 0,000.
    {"IP", "MTFIS", "sem_metas"},
    // The risks with an amount, each with its measure: a kind found inside
    // its text, a risk of no kind with its description cut to 50, a measure
    // without description logged, one without amount written.
    {"IP", "RFIS", "riscos"},
    // No risk with an amount, one measure with one: the record 99.
    {"IP", "RFIS", "sem_valor"},
    // Every action with a row of the plan: an excluded one and one of a
    // later law too.
    {"IP", "AMP", "todas_as_acoes"},
    // March's laws of the plan: an included program, an altered one, one
    // both included and altered (twice); no kind of credit.
    {"AIP", "INCPRO", "incluido_e_alterado", "03"},
    // Every inclusion of the entity in each month's run, April's in March.
    {"AIP", "INCAMP", "todos_os_meses", "03"},
};

struct ArquivosPlanejamento2020 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosPlanejamento2020, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2020::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2020::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(Planejamento, ArquivosPlanejamento2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace PlanejamentoGoldenTest2020_
