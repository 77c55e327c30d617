// The 2025 program-inclusion and accounting-statement files this year writes
// its own way, against their golden files: the month of fixtures/AM/base.sql
// plus each case's rows, the file compared byte for byte and the log rows as
// text beside it.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace InclusoesDemonstracoesGoldenTest_ {

const TCasoMes kCasos[] = {
    // The plan's actions included by the month's law, and a month without one.
    {"AIP", "INCAMP", "leis_do_mes", "03"},
    {"AIP", "INCAMP", "mes_sem_leis", "05"},
    // The social-assistance receipts read from this year's column; the
    // receipts' total does not match their sum.
    {.pacote = "DCASP", .arquivo = "BF", .caso = "soma_inconsistente", .mes = "12", .tipoDCASP = "CONSOLIDADO"},
};

struct InclusoesDemonstracoes2025 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(InclusoesDemonstracoes2025, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2025::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(Pacotes, InclusoesDemonstracoes2025, ::testing::ValuesIn(kCasos),
                         [](const auto& info) {
                             return std::string(info.param.pacote) + "_" + ExecucaoAno::Nome_Caso(info.param);
                         });

} // namespace InclusoesDemonstracoesGoldenTest_
