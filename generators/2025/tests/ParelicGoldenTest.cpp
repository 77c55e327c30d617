// The procurement opinions file of 2025 against its golden files: the base
// month of fixtures/AM/base.sql plus each case's rows, the writer run as a
// run of May 2025 runs it for submission 1, the file compared byte for byte
// and its log rows as text.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ParelicGoldenTest_ {

struct ParelicGolden : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ParelicGolden, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2025::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(EDITAL, ParelicGolden,
                         ::testing::Values(
                             // The opinions of the winning prices' sessions
                             // of the ratification package; a blank phase
                             // order and a process without a winning price
                             // reported missing.
                             TCasoMes{"EDITAL", "PARELIC", "pareceres", "05"},
                             // The package's process has no opinion: no
                             // completeness check.
                             TCasoMes{"EDITAL", "PARELIC", "sem_pareceres", "05"},
                             // Nothing in the ratification package.
                             TCasoMes{"EDITAL", "PARELIC", "nada_devido", "05"}),
                         [](const auto& info) { return std::string(info.param.caso); });

} // namespace ParelicGoldenTest_
