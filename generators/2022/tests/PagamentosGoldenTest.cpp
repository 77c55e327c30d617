// The 2022 payment files and their annulments against their golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with
// the year's clock, the file compared byte for byte and the log rows as
// text.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace PagamentosGoldenTest2022_ {

const TCasoMes kCasos[] = {
    // An order paid from two units (each its own total, lines numbered
    // from 1, payer by the local code), its withholdings in plain text; an
    // unpaid commitment of 2021 under its court number and former unit, a
    // processed one without liquidation, a creditor without document, a
    // cheque without number; an account of type 0 left out.
    {"AM", "OPS", "pagamentos", "05", 1, "02", -1, 6, 4},
    // An order of one unit paid on two days: one record 10 for both, the
    // lines of each day under it.
    {"AM", "OPS", "duas_datas", "05", 1, "02", -1, 6, 4},
    // Withholdings on the discount rows of 1 and 31 May (written), of 30
    // April, 1 June and May 2021 (not), under orders paid by cheque in May.
    {"AM", "OPS", "retencoes_limites_do_mes", "05", 1, "02", -1, 6, 4},
    // No payment in the month: "99;".
    {"AM", "OPS", "sem_pagamento", "05"},
    // Annulments named by the orders' sequences: an advance returned (kind
    // 1, the annulling commitment's key), an unpaid commitment of 2021 of a
    // former unit, a budget commitment; an advance commitment's left out.
    {"AM", "AOP", "anulacoes", "05", 1, "02", -1, 6, 4},
    {"AM", "AOP", "sem_anulacao", "05"},
};

struct ArquivosPagamentos2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosPagamentos2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosPagamentos2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace PagamentosGoldenTest2022_
