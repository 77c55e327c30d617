// The 2022 agreement files (CONV, received; CONGE, granted) against their
// golden files: the base month of fixtures/AM/base.sql plus each case's
// rows, the year's writer run with the year's clock, the file compared byte
// for byte and the log rows as text.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace ConveniosGoldenTest2022_ {

const TCasoMes kCasos[] = {
    // The agreements granted in May with their amendments (each sending the
    // agreement's own counterpart, not the amendments' added), the
    // instalments paid with the beneficiary's default account, the
    // renderings of accounts of May (also last exercise's database's) and
    // the measures started in May, each with its checks.
    {.pacote = "AM", .arquivo = "CONGE", .caso = "maio", .mes = "05", .anterior = "maio_2021.sql"},
    // Neither a granted agreement of the city hall nor last exercise's
    // database: "99;" alone.
    {"AM", "CONGE", "sem_convenio", "05"},
};

struct ArquivosConvenios2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosConvenios2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosConvenios2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ConveniosGoldenTest2022_
