// The 2019 monthly files of this year's own code against their golden files:
// the advisory's document of ORGAO and its persons without an end date,
// the consolidated debt, the pension fund's projected exercises, the complementary LRF data, the
// year-end payables' cash,
// May's persons changed in the month whatever the month they were sent in.
// The months the files share with 2020 are the other years' (generators/anos).
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace AcompanhamentoIdentificacaoGoldenTest2019_ {

const TCasoMes kCasos[] = {
    // The advisory's document type "3" and its supplier's document for a
    // supplier neither a company nor a person, and for no supplier at all
    // (no number then); a responsible person without an end date in force.
    {"AM", "ORGAO", "assessoria_estrangeira", "05"},
    {"AM", "ORGAO", "assessoria_sem_fornecedor", "05"},
    {"AM", "ORGAO", "responsavel_sem_fim", "05"},
    // The pension fund's projection: a projected exercise's record has no
    // blank field before its revenue.
    {"AM", "PARPPS", "dezembro", "12", 3, "05"},
    // May's debts, one of origin 3 with the subtype 0; a debt of an entity
    // without its court body code, sent without a log row.
    {"AM", "DDC", "maio", "05"},
    {"AM", "DDC", "sem_codigo_orgao", "05"},
    // The complementary LRF data of December with the credit operations and
    // the publications, and of January with the resources not applied.
    {"AM", "DCLRF", "dezembro", "12"},
    {"AM", "DCLRF", "janeiro", "01"},
    // The payables inscribed in December with the cash of every account's
    // detail and the refundable amounts of the extra-budget accounts.
    {.pacote = "AM", .arquivo = "IDERP", .caso = "dezembro", .mes = "12", .tamanhoEmp = 5},
    // Changed after a send in March, changed after a send of this very May
    // (new only), changed before a send for July, registered and changed in
    // May.
    {"AM", "PESSOA", "alterados", "05"},
};

struct ArquivosIdentificacao2019 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosIdentificacao2019, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2019::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2019::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosIdentificacao2019, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace AcompanhamentoIdentificacaoGoldenTest2019_
