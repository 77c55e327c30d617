// The 2021 consolidated-debt and complementary LRF files against their
// golden files: 2022's fixture months a year earlier (the debt's months are
// 2022's golden files, run by the cross-year test) and 2021's own, the
// year's writer run with the year's clock, the file compared byte for byte
// and the log rows as text.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace DividaLrfGoldenTest2021_ {

const TCasoMes kCasos[] = {
    // The city hall without its court code: records 10, 20 and 30 logged,
    // the advice naming this year's configuration screen.
    {"AM", "DDC", "sem_codigo_orgao", "05"},
    // The month's data with the liabilities recognised, the goal missed and
    // its measures, the publications (one without its place, one of another
    // report, one not published); no record of the personnel expenses.
    {"AM", "DCLRF", "junho", "06"},
    // Data and publications kept for another month only: both logged, "99;".
    {"AM", "DCLRF", "sem_dados_do_mes", "05"},
    // December: the credit operations contracted, none forbidden.
    {"AM", "DCLRF", "dezembro", "12"},
};

struct ArquivosDividaLrf2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosDividaLrf2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosDividaLrf2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace DividaLrfGoldenTest2021_
