// The 2020 commitment, unpaid-commitment, liquidation and liquidation-
// annulment files against their golden files: the month of
// fixtures/AM/base.sql plus each case's rows, the year's writer, the file
// byte for byte and its log rows. The cases show what the 2020 layout writes
// otherwise than 2021's; what the years write alike is proven in the
// cross-year test.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace EmpenhoGoldenTest2020_ {

struct ArquivosEmpenho2020 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosEmpenho2020, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2020::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2020::kAno, c, s);
}

const TCasoMes kCasos[] = {
    // 2021's month a year earlier: a works dispensation is a work (kind 2,
    // with its process); the same month of an entity of the pension fund's
    // type, each commitment without its pension type told with this module's
    // advice.
    {"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 6},
    {"AM", "EMP", "rpps_sem_tipo", "05", 1, "05", -1, 6},
    // Reinforcements and a late link without a commitment of the month: no
    // empty-file record after them, and a reinforcement of less than a cent
    // not told.
    {"AM", "EMP", "reforcos_e_vinculos", "05", 1, "02", -1, 5},
    // The unpaid commitments as the configuration document lists them:
    // January 2020 with its balances, creditor, cancellation and the move of
    // a withdrawn source; May's cancellations with the fixed words, a Fundeb
    // source without act and one without source told; February without
    // movement and May without the document ("99;").
    {"AM", "RSP", "janeiro", "01", 1, "02", -1, 6},
    {"AM", "RSP", "maio", "05", 1, "02", -1, 6},
    {"AM", "RSP", "fevereiro_sem_movimento", "02", 1, "02", -1, 6},
    {"AM", "RSP", "sem_documento", "05"},
    // 2021's liquidations a year earlier: the payable's number and unit of
    // the suite, not of the court's table; a liquidator not a natural person
    // told; a month without any ("99;").
    {"AM", "LQD", "liquidacoes_do_mes", "05", 1, "02", -1, 6, 4},
    {"AM", "LQD", "sem_liquidacao", "05"},
    // An annulment of a payable the court's table lists, by the suite's
    // number and unit, and an ordinary one.
    {"AM", "ALQ", "restos_da_tabela", "05", 1, "02", -1, 6, 4},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosEmpenho2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace EmpenhoGoldenTest2020_
