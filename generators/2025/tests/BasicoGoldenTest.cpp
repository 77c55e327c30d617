// The 2025 basic-registration package's own files, IDE and PESSOA, against
// their golden files: base.sql plus each case's rows, the submission typed in
// the window, the file compared byte for byte and the log rows beside it.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace BasicoGoldenTest_ {

const TCasoMes kCasos[] = {
    // The sequence after the reserved text, as typed but trimmed.
    {.pacote = "BASICO", .arquivo = "IDE", .caso = "sequencia", .mes = "06", .sequencia = " 12 "},
    // National suppliers by tax number (one invalid, logged and sent), the
    // foreign ones new, updated or both; altered, blocked and other
    // submissions' rows left out.
    {.pacote = "BASICO", .arquivo = "PESSOA", .caso = "fornecedores", .mes = "06", .sequencia = "7"},
    // A submission of items only: the empty-file record.
    {.pacote = "BASICO", .arquivo = "PESSOA", .caso = "so_itens", .mes = "06", .sequencia = "7"},
};

struct Basico2025 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Basico2025, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2025::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(BASICO, Basico2025, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace BasicoGoldenTest_
