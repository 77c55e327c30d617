// The 2019 payments and their annulments against their golden files: the month of
// fixtures/AM/base.sql plus each case's rows, the year's writer, the file
// byte for byte and its log rows.
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace PagamentosGoldenTest2019_ {

struct Pagamentos2019 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Pagamentos2019, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2019::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2019::kAno, c, s);
}

const TCasoMes kCasos[] = {
    // One order paid for two units on interleaved days: one record 10 per
    // order and unit.
    {.pacote = "AM", .arquivo = "OPS", .caso = "unidades_intercaladas", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 4},
    // 2020's May a year earlier: the payment orders annulled; the advance
    // returned is none of this year's annulments.
    {.pacote = "AM", .arquivo = "AOP", .caso = "anulacoes", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 4},
    // The same with a commitment annulled after its payment (kind "DA").
    {.pacote = "AM", .arquivo = "AOP", .caso = "pago_e_anulado", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 4},
    // A processed unpaid commitment paid and annulled: no liquidation number
    // nor date, its two liquidations paid by one order in one line.
    {.pacote = "AM", .arquivo = "OPS", .caso = "restos_processados", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 4},
    {.pacote = "AM", .arquivo = "AOP", .caso = "restos_processados", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 4},
};

INSTANTIATE_TEST_SUITE_P(AM, Pagamentos2019, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace PagamentosGoldenTest2019_
