// The 2023 planning-instruments files that differ from the other years'
// against their golden files: the base month of fixtures/AM/base.sql plus
// each case's rows, the year's writer run with the year's clock, the file
// compared byte for byte and the log rows as text. The files alike are
// proven in generators/anos.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace IPGoldenTest2023_ {

const TCasoMes kCasos[] = {
    // Revenues whose forecast adds up to zero are sent; a revenue is named
    // by its own name only.
    {"IP", "REC", "orcamento"},
    {"IP", "REC", "sem_previsao"},
    // The twelve goals of both columns for the exercise and the two years
    // after it; other codes left out, the row read last counts.
    {"IP", "MTFIS", "metas"},
    {"IP", "MTFIS", "vazio"},
};

struct ArquivosIP2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosIP2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(IP, ArquivosIP2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace IPGoldenTest2023_
