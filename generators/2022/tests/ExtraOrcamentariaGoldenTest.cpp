// The 2022 extra-budget files against their golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with
// the year's clock, the file compared byte for byte and the log rows as
// text.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace ExtraOrcamentariaGoldenTest2022_ {

const TCasoMes kCasos[] = {
    // Two codes registered in May; balances by code and source, each with
    // its payments: a transfer pair on the city hall's sides with the
    // exercise on the returns received, a type 3 and a type 1 ending at
    // zero, a reversed debit, an account without type, a code without
    // movement whose payment is dropped; payments numbered across codes,
    // without payer, without creditor document, abroad, a document of
    // another kind without description.
    {"AM", "EXT", "maio", "05"},
    // The transfers' natures on the chamber's sides, with the exercise on
    // the received; those of another body by their balances' signs.
    {"AM", "EXT", "camara", "05", 2, "01"},
    {"AM", "EXT", "instituto", "05", 3, "05"},
    // Nothing registered and nothing moved: "99;".
    {"AM", "EXT", "sem_movimento", "06"},
    // A code registered in May that only the unpaid commitments' account
    // uses: its record 10 alone, without "99;".
    {"AM", "EXT", "codigo_novo_sem_saldo", "05"},
    // Annulments named by the orders' sequences; one whose discount makes
    // up its amount, the chamber's and an unpaid commitment's left out.
    {"AM", "AEX", "anulacao", "05"},
    {"AM", "AEX", "sem_anulacao", "05"},
};

struct ArquivosExtraOrcamentarios2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosExtraOrcamentarios2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosExtraOrcamentarios2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ExtraOrcamentariaGoldenTest2022_
