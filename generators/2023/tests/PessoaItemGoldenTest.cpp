// The 2023 persons and items files against their golden files: May's
// persons and products, with codes the month's files cited whose
// registration lies in July, which May sends and marks as sent. The months
// the years write alike are the other years' (generators/anos).
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace PessoaItemGoldenTest2023_ {

// What May's earlier files cited: persons (a blank among them) and products
// (one twice).
void Citados(TModuloGerador& dm)
{
    auto& d = dynamic_cast<TdmGera2023&>(dm);
    d.listaFornRemessa = {QStringLiteral("207"), QStringLiteral(" "), QStringLiteral("203")};
    d.listaItensRemessa = {QStringLiteral("002.001"), QStringLiteral("002.003"), QStringLiteral("002.001")};
}

const TCasoMes kCasos[] = {
    // New, changed, invalid and foreign persons of May, one cited by the
    // month's files and registered in July.
    {"AM", "PESSOA", "citados", "05"},
    // Persons without a name: sent blank, without a log row.
    {"AM", "PESSOA", "sem_nome", "05"},
    // A product of July the month's files cite; one of May.
    {"AM", "ITEM", "citados", "05"},
};

struct ArquivosPessoaItem2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosPessoaItem2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, Ano2023::kAno, c, {}, nullptr, &Citados);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosPessoaItem2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace PessoaItemGoldenTest2023_
