// The 2021 commitment, annulment and liquidation files against their golden
// files: the month of fixtures/AM/base.sql plus each case's rows, the year's
// writer, the file byte for byte and its log rows. The cases show what the
// 2021 layout writes otherwise than 2022's; what the years write alike is
// proven in the cross-year test.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace EmpenhoGoldenTest2021_ {

struct ArquivosEmpenho2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosEmpenho2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

const TCasoMes kCasos[] = {
    // 2022's month a year earlier: the process number in 12 characters, the
    // descriptions in the suite's code page ("–", "€", "Ç"), the contract's
    // unit of record 10 from the managing unit's organ and unit when it has
    // no court code; a month without any.
    {"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 6},
    {"AM", "EMP", "sem_empenho", "05"},
    // Reinforcements and a late link without a commitment of the month: no
    // empty-file record after them; an amount rounded from its exact value,
    // and one of less than a cent logged as zero.
    {"AM", "EMP", "reforcos_e_vinculos", "05", 1, "02", -1, 5},
    // 2022's annulments a year earlier: numbers padded to 6, sources of
    // three characters, the text trimmed, cut and without line break; only
    // the city hall's budget lines of the month; a month without any.
    {"AM", "ANL", "anulacoes_do_mes", "05", 1, "02", -1, 6},
    {"AM", "ANL", "sem_anulacao", "05"},
    // 2022's payables of earlier exercises a year earlier, the court's
    // numbers padded to 9: in January their balances per source, 2011's
    // creditor and a cancellation; in May the cancellations of listed
    // payables only, a Fundeb source's act not sent, the missing
    // justification, act, date and source logged; a May without movements;
    // a May whose only cancellation is of a payable not listed ("99;").
    {"AM", "RSP", "janeiro", "01", 1, "02", -1, 9},
    {"AM", "RSP", "cancelamentos", "05", 1, "02", -1, 9},
    {"AM", "RSP", "sem_movimento", "05"},
    {"AM", "RSP", "cancelamento_fora_da_tabela", "05"},
    // 2022's liquidations a year earlier: each liquidation row its own code
    // of PKEMP and NUMSUB, by commitment number, the payable's court number
    // and unit last, the competence of elements 92 (logged without its date)
    // and 91, a liquidator not a natural person logged, one without CPF
    // logged once; a month without any ("99;").
    {"AM", "LQD", "liquidacoes_do_mes", "05", 1, "02", -1, 6, 4},
    {"AM", "LQD", "sem_liquidacao", "05"},
    // The annulments: an advance returned, its code ending with its
    // liquidation's NUMSUB, and an ordinary annulment; a month without any.
    {"AM", "ALQ", "adiantamento_devolvido", "05", 1, "02", -1, 6, 6},
    {"AM", "ALQ", "sem_anulacao", "05"},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosEmpenho2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace EmpenhoGoldenTest2021_
