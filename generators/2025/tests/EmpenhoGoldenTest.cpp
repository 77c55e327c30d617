// The 2025 cash, commitment and liquidation files against their golden
// files: the May 2025 month of fixtures/AM/base.sql plus each case's rows,
// the 2025 module's writer, the file byte for byte and its log rows. The
// cases show what the 2025 layout writes otherwise than 2026's; what the
// years write alike is proven in the cross-year test.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace EmpenhoGoldenTest_ {

struct ArquivosEmpenho2025 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosEmpenho2025, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2025::kAno, c);
    ASSERT_TRUE(s.existe) << "no " << c.arquivo << ".CSV";
    const QString golden = ExecucaoAno::Golden(Ano2025::kAno, c);
    EXPECT_TRUE(GoldenFile::CompareBytes(s.arquivo, golden + QStringLiteral(".CSV")));
    EXPECT_TRUE(GoldenFile::CompareBytes(s.log, golden + QStringLiteral(".log")));
}

const TCasoMes kCasos[] = {
    // A reversed transfer names no other account.
    {"AM", "CAIXA", "transferencia_estornada", "05"},
    // An unpaid commitment's liquidation on a budgetary line stays out.
    {"AM", "LQD", "resto_orcamentario", "05"},
    {"AM", "ALQ", "resto_orcamentario", "05"},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosEmpenho2025, ::testing::ValuesIn(kCasos), [](const auto& info) {
    return std::string(info.param.arquivo) + "_" + info.param.caso;
});

} // namespace EmpenhoGoldenTest_
