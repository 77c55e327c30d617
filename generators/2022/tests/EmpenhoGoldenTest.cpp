// The 2022 commitment, annulment and liquidation files against their golden
// files: the month of fixtures/AM/base.sql plus each case's rows, the year's
// writer, the file byte for byte and its log rows. The cases show what the
// 2022 layout writes otherwise than 2023's; what the years write alike is
// proven in the cross-year test.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace EmpenhoGoldenTest2022_ {

struct ArquivosEmpenho2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosEmpenho2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

const TCasoMes kCasos[] = {
    // The commitments: numbers padded to 6, the pension type at the end of
    // record 10, sources of three characters without CO, a contract by
    // another entity "1" with its signing date, a later one "4" without its
    // fields, a term and a contract number without digits sent empty, the
    // procurement kinds 2, 3 (article 24, I warned of), 4 and 1, a foreign
    // creditor without kind or number, the agreements of both kinds, an
    // officer missing, a reinforcement and the late links with their
    // checks; a month without any.
    {"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 6},
    // The same with a reinforcement half a cent above 50,00: 50,01, rounded
    // from the exact amount.
    {"AM", "EMP", "reforco_meio_centavo", "05", 1, "02", -1, 6},
    {"AM", "EMP", "sem_empenho", "05"},
    // A pension fund: the RPPS advice of this year, a synthetic element and
    // a dispensation without process number, each logged; no check of the
    // budget lines' classification.
    {"AM", "EMP", "rpps_e_sintetico", "05", 1, "05"},
    // The annulments: numbers padded to 6, sources of three characters
    // without CO, the text trimmed, cut and without line break; only the
    // city hall's budget lines of the month; a month without any.
    {"AM", "ANL", "anulacoes_do_mes", "05", 1, "02", -1, 6},
    {"AM", "ANL", "sem_anulacao", "05"},
    // The payables of earlier exercises: in January their balances per
    // source, 2012's creditor and a cancellation; in May the cancellations
    // of listed payables only, a Fundeb source's act not sent, the missing
    // justification, act, date and source logged; a May without movements.
    {"AM", "RSP", "janeiro", "01"},
    {"AM", "RSP", "cancelamentos", "05"},
    {"AM", "RSP", "sem_movimento", "05"},
    // The liquidations by commitment number, each liquidation row its own
    // code of PKEMP and NUMSUB, the payable's court number and unit last,
    // sources of three characters without CO, the competence of elements 92
    // (logged without its date) and 91, the liquidator without CPF or not a
    // natural person logged; a month without any ("99;").
    {"AM", "LQD", "liquidacoes_do_mes", "05", 1, "02", -1, 6, 4},
    {"AM", "LQD", "sem_liquidacao", "05"},
    // The annulments: an advance returned, its code ending with its
    // liquidation's NUMSUB, and an ordinary annulment; a month without any.
    {"AM", "ALQ", "adiantamento_devolvido", "05", 1, "02", -1, 6, 6},
    {"AM", "ALQ", "sem_anulacao", "05"},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosEmpenho2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace EmpenhoGoldenTest2022_
