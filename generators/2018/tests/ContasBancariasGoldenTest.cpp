// The 2018 bank-accounts file against its golden files: the month of
// fixtures/AM/base.sql plus each case's rows, the year's writer, the file
// byte for byte and its log rows. What the years write alike is proven in
// the cross-year test.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace ContasBancariasGoldenTest2018_ {

struct ArquivosContas2018 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosContas2018, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2018::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c, s);
}

const TCasoMes kCasos[] = {
    // 2019's May a year earlier: the movements without a description of
    // other movements, the revenue without its source.
    {"AM", "CTB", "maio", "05"},
    // 2019's January a year earlier: the 1st in the opening balance, a
    // reversal's revenue, other movements ("99") without a description.
    {"AM", "CTB", "janeiro", "01"},
    // A cash account opened in the month keeps its bank (none: zeros, one
    // log row for its two lines) and its agreements, a record 10 each; only
    // the agreement signed in the month is a record 40, not the one sent in
    // it nor the one of May of another year; an account closed in April is
    // left out, one closed in May keeps its balance, movement and record 50.
    {"AM", "CTB", "convenios_e_caixa", "05"},
    // Only another entity's account: "99;".
    {"AM", "CTB", "sem_contas", "05"},
    // 2020's two codes differing only in letter case two years earlier:
    // two accounts, their movements without a description.
    {"AM", "CTB", "codigos_em_caixas", "05"},
    // One credit order collected into two accounts: each account's
    // revenue is its own receipt's (100,00 and 40,00), not the whole
    // order's.
    {"AM", "CTB", "receita_em_duas_contas", "05"},
    // One credit order with a line on each of two accounts, only the first
    // an inter-body transfer: "12" on the first account alone.
    {"AM", "CTB", "ordem_em_duas_contas", "05"},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosContas2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ContasBancariasGoldenTest2018_
