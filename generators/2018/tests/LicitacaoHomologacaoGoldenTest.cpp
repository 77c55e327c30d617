// The 2018 monthly procurement files RESPLIC, HABLIC, JULGLIC, HOMOLIC,
// PARELIC, REGADESAO and DISPENSA against their golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with the
// year's clock and the entity's procurement body and unit set, the file
// compared byte for byte and the log rows as text.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace LicitacaoHomologacaoGoldenTest_2018_ {

const TCasoMes kCasos[] = {
    // 2019's responsibles a year back, every process released: 51, a
    // trading session that came by adhesion, logs its missing auctioneer.
    {.pacote = "AM", .arquivo = "RESPLIC", .caso = "pregao_por_adesao", .mes = "05", .anterior = "responsaveis_2017.sql"},
    // 2019's qualification month a year back, 3401 alone released: its
    // company winner with its two partners, and no record 20 for the
    // entity of code 0 (the layout has none); 3702, whose win was in 3402
    // (not released), is not qualified in 3401.
    {"AM", "HABLIC", "liberados", "05"},
    // Both released: 3702, second in 3401 and winner in 3402, is qualified
    // in 3402 alone; a win in another process qualifies no bidder.
    {"AM", "HABLIC", "dois_liberados", "05"},
    // No process, an entity row of code 0: the empty-file record alone, in
    // both files (the layout has no credentialing nor record 30).
    {"AM", "HABLIC", "entidade_zero", "05"},
    {"AM", "JULGLIC", "entidade_zero", "05"},
    // 2019's judgements a year back, 501 and 503 released to purchasing:
    // each one's final prices followed by its judgement; 502 and 504, not
    // released, neither in record 10 nor 20 nor 40.
    {.pacote = "AM", .arquivo = "JULGLIC", .caso = "liberados", .mes = "05", .anterior = "julgamento_2017.sql"},
    // 2019's homologations a year back, 501 and 503 released to purchasing:
    // 501's winner of two contracts sent once per item and price; 503,
    // ratified in 2017 without body, with the body and unit of 2017's
    // database; 502 and 504, not released, neither in record 10 nor 20 nor
    // 40.
    {.pacote = "AM", .arquivo = "HOMOLIC", .caso = "liberados", .mes = "05", .anterior = "homologacao_2017.sql"},
    // Months with processes none of which is released to purchasing.
    {"AM", "PARELIC", "nao_liberados", "05"},
    {"AM", "REGADESAO", "nao_liberadas", "05"},
    {"AM", "DISPENSA", "nao_liberadas", "05"},
    // 901 alone released: by item, the responsibles of its own sessions,
    // its two budget cards of one classification one allocation of their
    // sum.
    {"AM", "DISPENSA", "fichas_da_classificacao", "05"},
};

// The entity's procurement body and unit as the window's lookup binds them.
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2018> dm = Ano2018::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("04");
    dm->CodUnid_Resplic = QStringLiteral("04001");
    return std::make_unique<TModuloDoAno<TdmGera2018>>(std::move(dm), TdmGera2018::tAM, nullptr);
}

const TAnoTeste kAnoDoMes{Ano2018::kAno.ano, Ano2018::kAno.pasta, Ano2018::kAno.agora, &Cria};

struct ArquivosHomologacao2018 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosHomologacao2018, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2018::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosHomologacao2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace LicitacaoHomologacaoGoldenTest_2018_
