// The 2023 payables inscription file against its golden files: December's
// commitments with their sources and the cash of every source group, a
// document without the availability, and no document for the city hall
// and the chamber. The months the years write alike are the other years'
// (generators/anos).
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace InscricaoRestosGoldenTest2023_ {

const TCasoMes kCasos[] = {
    // Commitment 120 of two dates, 7 without availability, the chamber's
    // row left out; the cash of sources 1500000 and 1704000.
    {.pacote = "AM", .arquivo = "IDERP", .caso = "dezembro", .mes = "12", .tamanhoEmp = 5},
    // The document without its CO field: logged, no commitment.
    {.pacote = "AM", .arquivo = "IDERP", .caso = "sem_co", .mes = "12", .tamanhoEmp = 5},
    {"AM", "IDERP", "sem_documento", "12"},
    {"AM", "IDERP", "sem_documento_camara", "12", 1, "01"},
};

struct InscricaoRestos2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(InscricaoRestos2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, InscricaoRestos2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace InscricaoRestosGoldenTest2023_
