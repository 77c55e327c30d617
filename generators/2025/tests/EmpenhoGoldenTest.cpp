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
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c, s);
}

const TCasoMes kCasos[] = {
    // A reversed transfer names no other account.
    {"AM", "CAIXA", "transferencia_estornada", "05"},
    // An unpaid commitment's liquidation on a budgetary line stays out.
    {"AM", "LQD", "resto_orcamentario", "05"},
    {"AM", "ALQ", "resto_orcamentario", "05"},
    // The commitments: 35 fields in record 10, 5 in record 12, 14 in record
    // 30; every kind, its sources, creditors, a reinforcement and a late
    // contract; the responsible organ and unit of the 2024 database; the
    // pension advice; the congener agreement's instrument neither written
    // nor checked.
    {"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 6},
    {"AM", "EMP", "homologacao_anterior", "05", 1, "02", -1, 0, 0, "homologacao_anterior_2024.sql"},
    {"AM", "EMP", "rpps_e_vinculos_tardios", "05", 1, "05"},
    {"AM", "EMP", "licitacao_e_convenio", "05"},
    {"AM", "EMP", "sem_empenho", "05"},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosEmpenho2025, ::testing::ValuesIn(kCasos), [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace EmpenhoGoldenTest_
