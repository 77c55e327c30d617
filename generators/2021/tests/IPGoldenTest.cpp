// The 2021 planning-instruments and program-inclusion files that differ from
// 2022's against their golden files: the base month of fixtures/AM/base.sql
// plus each case's rows, the year's writer run with the year's clock, the
// file compared byte for byte and the log rows as text. The files alike are
// proven in generators/anos.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace IPGoldenTest2021_ {

const TCasoMes kCasos[] = {
    // No budget parameters: both records all the same, the law's three
    // fields logged, the level 2 and the authorisation 1.
    {"IP", "LOA", "sem_parametros"},
    // The parameters of an appropriation by element: level 1.
    {"IP", "LOA", "por_elemento"},
    // By modality: level 2; the law number cut to its six characters.
    {"IP", "LOA", "por_modalidade"},
    // 2023's units of the budget rows, of a cost centre (a sub-unit of eight
    // characters) and the body-level ones, every line ending in 2; a unit
    // without name, logged.
    {"IP", "UOC", "unidades"},
    {"IP", "UOC", "sem_nome"},
    // Each body's revenue with its own sources, the deductions named by
    // their kind (kind 95 by its nature), one without a kind.
    {"IP", "REC", "deducoes"},
    // No revenue: the record 99.
    {"IP", "REC", "sem_previsao"},
    // The goals of the exercise's law only, not those of the next year's
    // law kept beside them.
    {"IP", "MTFIS", "metas_do_exercicio"},
    // The risks' kinds found inside their texts in any case, a risk without
    // amount left out, a measure without description logged.
    {"IP", "RFIS", "riscos"},
    // No risk with an amount: the record 99.
    {"IP", "RFIS", "sem_riscos"},
};

struct ArquivosIP2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosIP2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(IP, ArquivosIP2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace IPGoldenTest2021_
