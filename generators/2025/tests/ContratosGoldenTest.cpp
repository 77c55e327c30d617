// The contracts file of 2025 against its golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the writer run as a run of
// May 2025 runs it, the file compared byte for byte and its log rows as text.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ContratosGoldenTest_ {

struct ContratosGolden : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ContratosGolden, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2025::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ContratosGolden,
                         ::testing::Values(
                             // Records 10, 11 and 13; a rectified contract of
                             // the year before; a lease; those not sent.
                             TCasoMes{"AM", "CONTRATOS", "contratos_do_mes", "05"},
                             // Each origin of a contract and its process.
                             TCasoMes{"AM", "CONTRATOS", "origens", "05"},
                             // A works contract of the small-purchase list.
                             TCasoMes{"AM", "CONTRATOS", "obra_pequena_compra", "05"},
                             // Amendments with their items, apostilles, rescissions.
                             TCasoMes{"AM", "CONTRATOS", "termos", "05"},
                             // Nothing in the month.
                             TCasoMes{"AM", "CONTRATOS", "sem_contratos", "05"},
                             // A base without the previous managing unit.
                             TCasoMes{"AM", "CONTRATOS", "base_sem_unidade_anterior", "05"}),
                         [](const auto& info) { return std::string(info.param.caso); });

} // namespace ContratosGoldenTest_
