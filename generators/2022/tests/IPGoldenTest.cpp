// The 2022 planning-instruments and program-inclusion files that differ from the other years'
// against their golden files: the base month of fixtures/AM/base.sql plus
// each case's rows, the year's writer run with the year's clock, the file
// compared byte for byte and the log rows as text. The files alike are
// proven in generators/anos.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace IPGoldenTest2022_ {

const TCasoMes kCasos[] = {
    // The seventeen goals of both columns for the exercise and the two years
    // after it, one without a row; another code left out.
    {"IP", "MTFIS", "metas"},
    // One key in three appropriations (one without a source: logged, sent as
    // zeros), a stale number renumbered from 1, the chamber's line.
    {"IP", "DSP", "orcamento"},
    // No appropriation: the empty-file record.
    {"IP", "DSP", "sem_dotacao"},
    // Revenues in three-digit sources, a deduction, a forecast of zero.
    {"IP", "REC", "orcamento"},
    // No revenue: the record 99.
    {"IP", "REC", "sem_previsao"},
};

struct ArquivosIP2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosIP2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(IP, ArquivosIP2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace IPGoldenTest2022_
