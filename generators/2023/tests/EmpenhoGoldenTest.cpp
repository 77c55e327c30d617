// The 2023 commitment and liquidation files against their golden files: the
// month of fixtures/AM/base.sql plus each case's rows, the module's writer,
// the file byte for byte and its log rows. The cases show what the 2023
// layout writes otherwise than 2024's; what the years write alike is proven
// in the cross-year test.
#include "generators/2023/tests/Ano2023.h"
#include "generators/2023/tests/ModuloComFornecedores.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace EmpenhoGoldenTest2023_ {

struct ArquivosEmpenho2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosEmpenho2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

const TCasoMes kCasos[] = {
    // The commitments: numbers padded to 6, a contract by another entity
    // "1" with its signing date, a later one "4" without its fields, the
    // procurement kinds 2, 3 (article 24, II warned of), 4 and 1 from the
    // processes' own text, the CO as it stands, a foreign creditor without
    // kind or number, the agreements of both kinds, an officer missing, a
    // reinforcement and the late links with their checks; a month without
    // any.
    {"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 6},
    // The same with a reinforcement half a cent above 50,00: 50,01, rounded
    // from the exact amount.
    {"AM", "EMP", "reforco_meio_centavo", "05", 1, "02", -1, 6},
    {"AM", "EMP", "sem_empenho", "05"},
    // Commitment 50 without creditor and 51 of a creditor without CPF:
    // records 12 with the number blank, without a log row.
    {"AM", "EMP", "credor_sem_documento", "05"},
    // A pension fund: the RPPS advice of this year, a synthetic element and
    // a dispensation without process number, each logged.
    {"AM", "EMP", "rpps_e_sintetico", "05", 1, "05"},
    // The liquidations: the code of the commitment's year, number and
    // sub-number, the unpaid commitment's number and CO of its 2022 source,
    // the competence of elements 92 (logged without its date) and 91, the
    // liquidator without CPF or not a natural person logged; with RESP_LIQ
    // "N" the unit's person of the period, none logged.
    {"AM", "LQD", "liquidacoes_do_mes", "05", 1, "02", -1, 6, 4},
    {"AM", "LQD", "responsavel_por_periodo", "05", 1, "02", -1, 6, 6},
    // The annulments of the month's liquidations of the exercise, the
    // unpaid commitment's CO of its 2022 source.
    {"AM", "ALQ", "anulacoes_do_mes", "05", 1, "02", -1, 6, 4},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosEmpenho2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// A creditor of two commitments is one person of the package, in the order
// the creditors are met; a month without commitments adds none.
TEST(FornecedoresDosEmpenhos2023, EachCreditorOnceInTheOrderMet)
{
    EXPECT_EQ(Ano2023::Fornecedores_Do_Caso({"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 6}),
              (QStringList{QStringLiteral("31"), QStringLiteral("20"), QStringLiteral("50")}));
    EXPECT_EQ(Ano2023::Fornecedores_Do_Caso({"AM", "EMP", "sem_empenho", "05"}), QStringList());
}

} // namespace EmpenhoGoldenTest2023_
