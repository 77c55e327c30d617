// The 2020 payment files and their annulments against their golden files:
// the month of fixtures/AM/base.sql plus each case's rows, the year's
// writer, the file byte for byte and its log rows.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace PagamentosGoldenTest2020_ {

const TCasoMes kCasos[] = {
    // 2021's payments a year earlier: the unpaid commitments of earlier
    // years under their own numbers, padded, and the unprocessed one's unit
    // from its former local code (no register of them); the transfer from
    // an account without court code written without account.
    {"AM", "OPS", "pagamentos", "05", 1, "02", -1, 6, 4},
    // An apportionment row below zero is no payment of the order; a
    // withholding's description with a separator and a line break keeps
    // its line whole.
    {"AM", "OPS", "retencao_e_devolucao", "05", 1, "02", -1, 6, 4},
    // 2021's annulments a year earlier: the unprocessed unpaid commitment
    // of earlier years under its own number, padded; a returned advance.
    {"AM", "AOP", "anulacoes", "05", 1, "02", -1, 6, 4},
};

struct ArquivosPagamentos2020 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosPagamentos2020, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2020::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2020::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosPagamentos2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace PagamentosGoldenTest2020_
