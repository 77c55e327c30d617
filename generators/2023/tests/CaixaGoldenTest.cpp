// The 2023 cash file against its golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with
// the year's clock, the file compared byte for byte and the log rows as
// text. Its other months are the other years' files (generators/anos).
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace CaixaGoldenTest2023_ {

const TCasoMes kCasos[] = {
    // January: the details that keep their old source with an opening
    // balance move it to the new one (two of them into one source), one
    // whose old source was cleared and one that opens without a balance
    // stay as they are; the revenue's whole source in record 13.
    {"AM", "CAIXA", "janeiro_fonte_antiga", "01"},
    // May: a revenue with its record 13 (the whole source), a deduction
    // without one, a transfer out of the year's source into an earlier
    // year's source sent as "94" and one into the year's source as "04",
    // the way back into the earlier year's source "94", a payment, the
    // other movements; another entity's cash and June left out.
    {"AM", "CAIXA", "movimentos", "05"},
    // A credit order of two revenue natures (50,00 and 30,00) in one
    // posting of 80,00, then 12,00 of the first: one movement of 92,00 and
    // each nature its own part (62,00 and 30,00), not the posting once per
    // nature.
    {"AM", "CAIXA", "duas_naturezas", "05"},
};

struct Caixa2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Caixa2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, Caixa2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace CaixaGoldenTest2023_
