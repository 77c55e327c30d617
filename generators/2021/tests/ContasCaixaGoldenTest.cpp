// The 2021 bank-account and cash files against their golden files: the base
// month of fixtures/AM/base.sql plus each case's rows, the year's writer
// run with the year's clock, the file compared byte for byte and the log
// rows as text.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace ContasCaixaGoldenTest2021_ {

const TCasoMes kCasos[] = {
    // 2022's May a year earlier: the balances in the order of their account,
    // source and kind, the movements of each in the order they came, and the
    // posting of May on the account opened in June flagged from the ledger.
    {"AM", "CTB", "maio", "05"},
    // A Fundeb return on both sides and a revenue reversed on the suite's 3114.
    {"AM", "CTB", "fundeb", "05"},
    // January: the 1st in the opening balance, the 2nd a movement.
    {"AM", "CTB", "janeiro", "01"},
    // An entity of type 8; accounts registered and nothing else: no "99;".
    {"AM", "CTB", "autarquia", "05", 2, "05"},
    // A detail of the court's 1113 group is of kind 1; an account with its
    // digits after "-" and an agreement, registered without any posting.
    {"AM", "CTB", "classe_1113", "05"},
    // 2022's two codes differing only in letter case a year earlier: each
    // its own balance and movement, in the codes' order as spelled; the
    // fees, without a payment order, are other movements ("99").
    {"AM", "CTB", "codigos_em_caixas", "05"},
    // One credit order collected into two accounts: each account's
    // revenue is its own receipt's (100,00 and 40,00), not the whole
    // order's.
    {"AM", "CTB", "receita_em_duas_contas", "05"},
    // One credit order with a line on each of two accounts, only the first
    // an inter-body transfer: "12" on the first account alone.
    {"AM", "CTB", "ordem_em_duas_contas", "05"},
    // 2022's cash months a year earlier: revenues, transfers out and in (one
    // "94" each way), a payment, a deduction's reversal, other movements.
    {"AM", "CAIXA", "movimentos", "05"},
    // A cash account without postings: the position at nil.
    {"AM", "CAIXA", "caixa_zerada", "05"},
    // No cash account: "99;".
    {"AM", "CAIXA", "sem_caixa", "05"},
    // Postings without a detail: the position alone.
    {"AM", "CAIXA", "so_posicao", "05"},
    // A posting of two revenue natures counted once, each nature its part;
    // the source the month brings after the one of earlier postings.
    {"AM", "CAIXA", "duas_naturezas", "05"},
};

struct ArquivosContasCaixa2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosContasCaixa2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosContasCaixa2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ContasCaixaGoldenTest2021_
