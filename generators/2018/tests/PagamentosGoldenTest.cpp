// The 2018 payments and their annulments against their golden files: the
// month of fixtures/AM/base.sql plus each case's rows, the year's writer,
// the file byte for byte and its log rows. The cases show what the 2018 layout writes
// otherwise than 2019's; what the years write alike is proven in the
// cross-year test.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace PagamentosGoldenTest2018_ {

const TCasoMes kCasos[] = {
    // A document of a kind the court does not name: described by its kind
    // ("OUTROS DOCUMENTOS"), not by the order's text for it.
    {"AM", "OPS", "descricao_do_documento", "05", 1, "02", -1, 6, 4},
    // A processed unpaid commitment's payment and its annulment name each
    // liquidation by its number and date, padded like any other's: two
    // lines of one order, each with its documents and withholdings.
    {"AM", "OPS", "restos_processados", "05", 1, "02", -1, 6, 4},
    {"AM", "AOP", "restos_processados", "05", 1, "02", -1, 6, 4},
};

struct Pagamentos2018 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Pagamentos2018, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2018::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, Pagamentos2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace PagamentosGoldenTest2018_
