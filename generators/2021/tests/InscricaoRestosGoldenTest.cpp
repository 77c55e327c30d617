// The 2021 payables inscription file of a document the shared writer reads
// as every year does, against its golden files.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace InscricaoRestosGoldenTest2021_ {

const TCasoMes kCasos[] = {
    // A commitment whose number is no number: logged, written without it
    // and without its sources; the next commitment written whole.
    {.pacote = "AM", .arquivo = "IDERP", .caso = "empenho_nao_numerico", .mes = "12", .tamanhoEmp = 4},
};

struct InscricaoRestos2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(InscricaoRestos2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, InscricaoRestos2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace InscricaoRestosGoldenTest2021_
