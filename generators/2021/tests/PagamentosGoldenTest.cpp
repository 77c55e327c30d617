// The 2021 payment files and their annulments against their golden files:
// the month of fixtures/AM/base.sql plus each case's rows, the year's
// writer, the file byte for byte and its log rows.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace PagamentosGoldenTest2021_ {

const TCasoMes kCasos[] = {
    // 2022's payments a year earlier: an order from two units, an unpaid
    // commitment of earlier years of each kind; the withholdings typed by
    // the revenue's name as written (a dotted INSS and the income tax
    // spelled out are "other"), the extra-budget one by its subtype with
    // its description through the field formatter.
    {"AM", "OPS", "pagamentos", "05", 1, "02", -1, 6, 4},
    // 2021's own withholding types: INSS, RPPS, IRRF and ISS by the
    // revenue's name as written, an extra-budget item without a type with
    // an empty type, not the previous line's.
    {"AM", "OPS", "retencoes", "05", 1, "02", -1, 6, 4},
    // The same with the extra-budget item registered (subtype 7): its
    // description as written, accents kept, the separator taken out.
    {"AM", "OPS", "retencao_sindical", "05", 1, "02", -1, 6, 4},
    // An order of one unit paid on two days: one record 10, the lines of
    // both days under it.
    {"AM", "OPS", "duas_datas", "05", 1, "02", -1, 6, 4},
    // No payment: "99;".
    {"AM", "OPS", "sem_pagamento", "05"},
    // Annulments named by the orders' sequences, a returned advance; a
    // month without any ("99;").
    {"AM", "AOP", "anulacoes", "05", 1, "02", -1, 6, 4},
    {"AM", "AOP", "sem_anulacao", "05"},
    // An advance on an unpaid commitment of an earlier exercise returned:
    // record 11 carries the commitment's own source.
    {"AM", "AOP", "devolucao_de_restos", "05", 1, "02", -1, 6, 4},
};

struct ArquivosPagamentos2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosPagamentos2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosPagamentos2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace PagamentosGoldenTest2021_
