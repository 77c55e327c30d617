// The 2021 extra-budget files against their golden files: the month of
// fixtures/AM/base.sql plus each case's rows, the year's writer, the file
// byte for byte and its log rows.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace ExtraOrcamentariaGoldenTest2021_ {

struct ArquivosExtra2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosExtra2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

const TCasoMes kCasos[] = {
    // 2022's extra-budget items a year earlier: every balance row written,
    // without movement too, without the exercise field; a type 3 item
    // ending at zero with a credit opening and a debit final nature; the
    // transfers on the city hall's and the chamber's sides, another body's
    // by their balances' signs; payments numbered across codes.
    {"AM", "EXT", "maio", "05"},
    {"AM", "EXT", "camara", "05", 2, "01"},
    {"AM", "EXT", "instituto", "05", 3, "05"},
    // Nothing registered: a balance row without movement, no "99;".
    {"AM", "EXT", "sem_movimento", "06"},
    // A code registered with no balance row: its record 10, no "99;".
    {"AM", "EXT", "codigo_novo_sem_saldo", "05"},
    // 2022's annulments a year earlier, the orders by their sequence
    // numbers: the annulled order's own payment date, though the chamber's
    // order of the same number was paid on another day; a discount row and
    // the payables' account left out; a month without any ("99;").
    {"AM", "AEX", "anulacao", "05"},
    {"AM", "AEX", "sem_anulacao", "05"},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosExtra2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ExtraOrcamentariaGoldenTest2021_
