// The 2023 vehicles file against its golden files: May's registrations
// with their units, expenses, school route and write-offs, a registration
// of July used in May (stamped as sent in May), and an empty month.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace FrotaGoldenTest2023_ {

const TCasoMes kCasos[] = {
    {.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6},
    {"AM", "CVC", "sem_frota", "05"},
};

struct Frota2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Frota2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, Frota2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace FrotaGoldenTest2023_
