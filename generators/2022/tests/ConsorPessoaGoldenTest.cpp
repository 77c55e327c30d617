// The 2022 consortia and persons files against their golden files: May's
// consortia (registered in the month or before, paid or not, their
// accountability by nature and an entity row of code 0), December's
// balances, a body without consortia; May's persons, with codes the month's
// files cited whose registration lies in July, which May sends and marks as
// sent. The persons months the years write alike are the other years'
// (generators/anos).
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ConsorPessoaGoldenTest2022_ {

// What May's earlier files cited: persons, a blank among them.
void Citados(TModuloGerador& dm)
{
    auto& d = dynamic_cast<TdmGera2022&>(dm);
    d.listaFornRemessa = {QStringLiteral("306"), QStringLiteral(" "), QStringLiteral("304")};
}

const TCasoMes kCasos[] = {
    // Records 10, 20, 30 and 50 of May; record 40 never outside December.
    {"AM", "CONSOR", "mes", "05"},
    // December's balances of the year's accountability.
    {"AM", "CONSOR", "dezembro", "12"},
    // The same with the apportionment line paid in December: record 20 of
    // what was paid.
    {"AM", "CONSOR", "dezembro_com_repasse", "12"},
    // The chamber: "99;" only.
    {"AM", "CONSOR", "sem_consorcio", "05", 2, "01"},
    // New, changed, invalid and foreign persons of May, two rows of one tax
    // number sent once, one cited by the month's files and registered in
    // July.
    {"AM", "PESSOA", "citados", "05"},
};

struct ArquivosConsorPessoa2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosConsorPessoa2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, Ano2022::kAno, c, {}, nullptr, &Citados);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosConsorPessoa2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ConsorPessoaGoldenTest2022_
