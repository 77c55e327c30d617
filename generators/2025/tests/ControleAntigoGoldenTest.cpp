// The 2025 procurement files of the judgement, qualification, ratification
// and opinion phases against their golden files on the older submission
// control, and the cases of either control that change a whole file: a
// consortium, a forced registration type, an annulled process, a blank phase
// order (May 2025 of fixtures/AM/base.sql plus each case's rows).
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ControleAntigoGoldenTest_ {

struct Caso {
    TCasoMes caso;
    // The golden files' name when the fixture serves several cases.
    const char* golden = nullptr;
    bool controleNovo = true;
    int forcarTipo = 0;
    bool consorcio = false;
    // Set aside by the opening file earlier in the run.
    const char* anulado = nullptr;
    // The validated original of the submission sent again holds this line.
    const char* original = nullptr;
};

const Caso* g_caso = nullptr;

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                   const QString& saida)
{
    std::unique_ptr<TdmGERA2025> dm = Ano2025::Modulo(g, c, exercicio, saida);
    dm->FUsarControleNovoEdital = g_caso->controleNovo;
    dm->nroSeqRemessaMes = QStringLiteral("1");
    dm->FForcarTipoCadastroEdital = g_caso->forcarTipo;
    if (g_caso->consorcio) {
        dm->codMunicipio = QStringLiteral("99999");
        dm->CodigoSicom = QStringLiteral("12");
    }
    if (g_caso->anulado)
        dm->FProcLicAnuladoLista = std::make_unique<QStringList>(QStringList{QString::fromLatin1(g_caso->anulado)});
    if (g_caso->original)
        dm->FConteudoRemessaOriginal =
            std::make_unique<QStringList>(QStringList{QString::fromLatin1(g_caso->original)});
    return std::make_unique<TModuloDoAno<TdmGERA2025>>(std::move(dm), Ano2025::Tipo(c.pacote));
}

const TAnoTeste kAno{Ano2025::kAno.ano, Ano2025::kAno.pasta, Ano2025::kAno.agora, &Cria};

const Caso kCasos[] = {
    // Older control: each process's own registration type, "1" for a first
    // package sent again; the phase order of the process, a blank one read as
    // judgement first.
    {{"EDITAL", "HABLIC", "controle_antigo", "05"}, nullptr, false},
    // Older control: the process's own type, also for a first package sent
    // again; record 60 by its own rectification rule.
    {{"EDITAL", "HOMOLIC", "controle_antigo", "05"}, nullptr, false},
    // Older control: only the rows published in the exercise.
    {{"EDITAL", "PARELIC", "controle_antigo", "05"}, nullptr, false},
    // A process the opening file annulled: no line and no completeness error.
    {{"EDITAL", "PARELIC", "pareceres", "05"}, "anulado", true, 0, false, "201"},
    // A consortium: its court code as the body, the unit in its own field.
    {{"EDITAL", "PARELIC", "pareceres", "05"}, "consorcio", true, 0, true},
    {{"EDITAL", "HABLIC", "habilitacao", "05"}, "consorcio", true, 0, true},
    {{"EDITAL", "HOMOLIC", "homologacao", "05"}, "consorcio", true, 0, true},
    // The user's forced type on every line, over the one of a process sent
    // again.
    {{"EDITAL", "HABLIC", "habilitacao", "05"}, "tipo_forcado", true, 2},
    {{"EDITAL", "HOMOLIC", "homologacao", "05"}, "tipo_forcado", true, 2},
    {{"EDITAL", "JULGLIC", "retificacao", "05"},
     "tipo_forcado",
     true,
     1,
     false,
     nullptr,
     "10;1;002;02001; ;2025;7;1;21543876000109; ;050001001;10,5000;200,0000;"},
    // A blank phase order in the judgement package: due, never selected.
    {{"EDITAL", "JULGLIC", "fase_em_branco", "05"}},
};

struct ControleAntigo2025 : ::testing::TestWithParam<Caso> {};

TEST_P(ControleAntigo2025, FileAndLogAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_caso = &c;
    TCasoMes golden = c.caso;
    if (c.golden)
        golden.caso = c.golden;
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, kAno, c.caso);
    ExecucaoAno::Confere_Golden(kAno, golden, s);
    g_caso = nullptr;
}

INSTANTIATE_TEST_SUITE_P(EDITAL, ControleAntigo2025, ::testing::ValuesIn(kCasos), [](const auto& info) {
    return std::string(info.param.caso.arquivo) + "_" + (info.param.golden ? info.param.golden : info.param.caso.caso);
});

} // namespace ControleAntigoGoldenTest_
