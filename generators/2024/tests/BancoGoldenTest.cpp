// The 2024 bank and cash files against their golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with the
// year's clock, the file compared byte for byte and the log rows as text.
// The cases the other years write alike are in generators/anos.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace BancoGoldenTest_ {

const TCasoMes kCasos[] = {
    // January: a source of group 720 opens under its old code of group 704
    // and moves by two "94" movements; one of group 721 without opening
    // balance keeps the month's movement once.
    {"AM", "CAIXA", "janeiro_fontes_antigas", "01"},
    // A month whose cash moves but ends where it began sends "99;".
    {"AM", "CAIXA", "saldo_zerado_com_movimento", "05"},
    // Items of either side without cheque number are sent without one.
    {"AM", "CONCIBANC", "sem_numero", "05"},
};

struct ArquivosBanco2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosBanco2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosBanco2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace BancoGoldenTest_
