// The 2022 bank reconciliation and cash files against its golden files: the base
// month of fixtures/AM/base.sql plus each case's rows, the year's writer run
// with the year's clock, the file compared byte for byte and the log rows as
// text. Its months alike with other years are in generators/anos.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ConciliacaoCaixaGoldenTest2022_ {

const TCasoMes kCasos[] = {
    // One account with an open item of every kind and the checks of the
    // books' items, one reconciled account left out, a cash account.
    {"AM", "CONCIBANC", "pendencias", "05"},
    // An item of each side with its number (every year writes it alike).
    {"AM", "CONCIBANC", "livro_e_extrato", "05"},
    // Every item reconciled: "99;" alone.
    {"AM", "CONCIBANC", "tudo_conciliado", "05"},
    // May's cash: a revenue with its record 13, a deduction's cancellation,
    // a transfer into the bank's source 100 ("04") and into its 200 ("94"),
    // the way back into the cash's 200 ("94"), a payment, the other
    // movements; a source that moved only in April; another entity's cash
    // and June left out.
    {"AM", "CAIXA", "movimentos", "05"},
    // The same with a supply of April whose debit is null: the missing side
    // is none, the 25,00 in the opening and closing cash of source 100.
    {"AM", "CAIXA", "lancamento_sem_debito", "05"},
    // A cash account without entries: the position with nil balances.
    {"AM", "CAIXA", "caixa_zerada", "05"},
    // No cash account (an account without type is none): "99;" alone.
    {"AM", "CAIXA", "sem_caixa", "05"},
    // Entries without detail: the position alone.
    {"AM", "CAIXA", "so_posicao", "05"},
    // A credit order of two revenue natures (50,00 and 30,00) in one
    // posting of 80,00, then 12,00 of the first: one movement of 92,00 and
    // each nature its own part (62,00 and 30,00), not the posting once per
    // nature.
    {"AM", "CAIXA", "duas_naturezas", "05"},
    // Always empty.
    {"AM", "CUTE", "maio", "05"},
};

struct ConciliacaoCaixa2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ConciliacaoCaixa2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ConciliacaoCaixa2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ConciliacaoCaixaGoldenTest2022_
