// The 2019 accounting statements against their golden files: the base month
// of fixtures/AM/base.sql plus each case's sheets, December's run of the kind
// chosen. What 2019 writes as 2020 does is proven in the cross-year test; the
// cases here show the year's own patrimonial balance's sources, cash flows
// and FUNDEF court orders.
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace DemonstracoesGoldenTest2019_ {

constexpr TCasoMes Caso(const char* arquivo, const char* caso, const char* tipo = "CONSOLIDADO")
{
    return {.pacote = "DCASP", .arquivo = arquivo, .caso = caso, .mes = "12", .tipoDCASP = tipo};
}

const TCasoMes kCasos[] = {
    // The surplus's sources in their order: 101 sent, 102 of zero and 118,
    // both naming journal entries, logged with the entries' control numbers
    // and left out; the last line written keeps its end.
    Caso("BP", "fontes"),
    // A zero source without journal entries is sent, as the file's last line
    // without its end.
    Caso("BP", "fonte_zero"),
    // Record 10 without the other operational receipts, record 70 with the
    // capital transfers received; the last line without its end.
    Caso("DFC", "receitas_capital"),
    // The court-order money received on a movement account, its income on an
    // application account and the year's commitments of group 007: the
    // suite's agency and account split at their "-", an agency digit from the
    // agency's own text; a receipt of 1 January in the receipts only; a
    // reinforcement left out.
    Caso("PREFUNDEF", "recebimentos"),
    // The court's bank fields where the client keeps them.
    Caso("PREFUNDEF", "campos_do_tribunal"),
    // No money received; the isolated statements.
    Caso("PREFUNDEF", "sem_recebimentos"),
    Caso("PREFUNDEF", "isolado", "ISOLADO"),
};

struct Demonstracoes2019 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Demonstracoes2019, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2019::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2019::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(DCASP, Demonstracoes2019, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace DemonstracoesGoldenTest2019_
