// The 2020 procurement files of the monthly package from the decrees to the
// qualification against their golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with the
// year's clock, the file compared byte for byte and the log rows as text.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace LicitacaoAberturaGoldenTest2020_ {

const TCasoMes kCasos[] = {
    // A decree of the month and the entity of code 0: the empty record 20
    // with its two errors.
    {"AM", "REGLIC", "norma_me_epp", "05"},
    // The chamber sends no decree, whatever the placeholder holds.
    {.pacote = "AM", .arquivo = "REGLIC", .caso = "camara", .mes = "05", .entidade = 2},
};

struct ArquivosLicitacao2020 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosLicitacao2020, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2020::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2020::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosLicitacao2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace LicitacaoAberturaGoldenTest2020_
