// The 2018 invoices file against its golden files: the month of
// fixtures/AM/base.sql plus each case's rows, the year's writer, the file
// byte for byte and its log rows. The cases show what the 2018 layout writes
// otherwise than 2019's; what the years write alike is proven in the
// cross-year test.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace NotasGoldenTest2018_ {

const TCasoMes kCasos[] = {
    // An NF-e whose key names another issuer: its log row carries no court
    // code of the error.
    {.pacote = "AM", .arquivo = "NTF", .caso = "emitente", .mes = "05", .tamanhoEmp = 6},
    // Invoices of a foreign supplier without a tax number: no document in
    // records 10 and 20 nor in the supplier's captions, each caption logged
    // once for the file.
    {.pacote = "AM", .arquivo = "NTF", .caso = "fornecedor_estrangeiro", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 3},
};

struct ArquivosNotas2018 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosNotas2018, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c, ExecucaoAno::Executa(Ano2018::kAno, c));
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosNotas2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace NotasGoldenTest2018_
