// The 2020 procurement files of the monthly package from the decrees to the
// qualification against their golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with the
// year's clock, the file compared byte for byte and the log rows as text.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace LicitacaoAberturaGoldenTest2020_ {

const TCasoMes kCasos[] = {
    // A process by batch with its body but no unit, its documents due after
    // the month and a card of two equal foreseen amounts; an invitation by
    // item whose item has a batch, two contracts of different regimes and
    // no card.
    {"AM", "ABERLIC", "lotes_previstos", "05"},
    // A decree of the month and the entity of code 0: the empty record 20
    // with its two errors.
    {"AM", "REGLIC", "norma_me_epp", "05"},
    // The chamber sends no decree, whatever the placeholder holds.
    {.pacote = "AM", .arquivo = "REGLIC", .caso = "camara", .mes = "05", .entidade = 2},
    // A process ratified in May with its body but no unit, one of 2019 sent
    // in May with its unit but no body: both replaced together, by the
    // window's and by the 2019 database's; a type missing, a validity
    // without end; the chamber's process and commission left out.
    {.pacote = "AM", .arquivo = "RESPLIC", .caso = "orgao_par", .mes = "05", .anterior = "orgao_par_2019.sql"},
    // Companies and a person winning the month's processes, a company
    // bidding where it did not win; partners, certificates and their checks,
    // and the empty record 20 of the entity of code 0.
    {"AM", "HABLIC", "vencedores", "05"},
    // The same month with 42 alone of a procurement kind, won by the person
    // alone with her three certificates, and no entity of code 0: her
    // record 10 and nothing logged; what 2019 and 2018 write alike too.
    {"AM", "HABLIC", "uma_pessoa", "05"},
};

// The entity's procurement body and unit as the window binds them.
void Orgao_Licitacao(TModuloGerador& dm)
{
    dm.CodOrgao_Resplic = QStringLiteral("03");
    dm.CodUnid_Resplic = QStringLiteral("03001");
}

struct ArquivosLicitacao2020 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosLicitacao2020, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2020::kAno, Ano2020::kAno, c, {}, nullptr, &Orgao_Licitacao);
    ExecucaoAno::Confere_Golden(Ano2020::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosLicitacao2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace LicitacaoAberturaGoldenTest2020_
