// The procurement qualification file of 2025 against its golden files: the
// base month of fixtures/AM/base.sql plus each case's rows, the writer run as
// a run of May 2025 runs it for submission 1, the file compared byte for
// byte and its log rows as text.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace HablicGoldenTest_ {

struct HablicGolden : ::testing::TestWithParam<TCasoMes> {};

TEST_P(HablicGolden, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2025::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(EDITAL, HablicGolden,
                         ::testing::Values(
                             // Qualified before and after the judgement, a
                             // company's partners, a natural person, the
                             // checks; a blank phase order reported missing.
                             TCasoMes{"EDITAL", "HABLIC", "habilitacao", "05"},
                             // Nothing due in the submission.
                             TCasoMes{"EDITAL", "HABLIC", "nada_devido", "05"}),
                         [](const auto& info) { return std::string(info.param.caso); });

} // namespace HablicGoldenTest_
