// The 2019 procurement files of the monthly package from the decrees to the
// qualification against their golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with the
// year's clock, the file compared byte for byte and the log rows as text.
#include "generators/2019/Registros2019.h"
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/arquivos/AM/Homologados.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/testkit/TestInstalacao.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace LicitacaoAberturaGoldenTest2019_ {

const TCasoMes kCasos[] = {
    // The decrees of May, one of a process that came by adhesion, one of two
    // processes; April's left out.
    {"AM", "REGLIC", "decretos", "05"},
    // 2020's openings a year back: a process by batch with its body but no
    // unit, its documents due after the month, a card of two equal foreseen
    // amounts; an invitation for works with two contracts of different
    // regimes, sent once, and no card.
    {"AM", "ABERLIC", "lotes_previstos", "05"},
    // A price registration that came by adhesion with its resource, works
    // of object nature 7 without regime asked, ratified in 2018 (its body of
    // the 2018 database) and opened after its notice, works by the lowest
    // global price without regime; a rectification alone brings nothing.
    {.pacote = "AM", .arquivo = "ABERLIC", .caso = "adesao_obras", .mes = "05", .anterior = "adesao_obras_2018.sql"},
    // The chamber sends no decree.
    {.pacote = "AM", .arquivo = "REGLIC", .caso = "camara", .mes = "05", .entidade = 2},
    // Processes of the month by ratification, by adhesion and by sending,
    // their kinds and commissions; the bodies by the window, by 2018's
    // database and, for 2012 without a database, by the window; the
    // chamber's commission left out.
    {.pacote = "AM", .arquivo = "RESPLIC", .caso = "responsaveis", .mes = "05", .anterior = "responsaveis_2018.sql"},
    // A commission without phase responsibles: the empty-file record.
    // The same month with no process brought by adhesion: 51's trading
    // session without an auctioneer is told too.
    {.pacote = "AM", .arquivo = "RESPLIC", .caso = "sem_adesao", .mes = "05", .anterior = "responsaveis_2018.sql"},
    // The same month with the price taking of 2012 numbered 000050 in the
    // suite as May's reverse auction: each process's lines together, its
    // missing kind told once.
    {.pacote = "AM", .arquivo = "RESPLIC", .caso = "mesmo_numero", .mes = "05", .anterior = "responsaveis_2018.sql"},
    {"AM", "RESPLIC", "so_comissao", "05"},
    // A responsible of kind 0 alone: every kind missing and no line, so the
    // empty-file record.
    {"AM", "RESPLIC", "so_tipo_0", "05"},
    // 2020's qualification month a year back: a company that bid where it
    // lost not qualified there by its win in another process, a company whose partners
    // differ in their registration sent once with the first of them, the
    // single partner of another participation than 3, the empty record 20.
    {"AM", "HABLIC", "vencedores", "05"},
    // The same month with each supplier in one process only.
    {"AM", "HABLIC", "um_processo_por_fornecedor", "05"},
    // And without the entity of code 0: no record 20.
    {"AM", "HABLIC", "sem_entidade_zero", "05"},
};

// The entity's procurement body and unit as the window binds them.
void Orgao_Licitacao(TModuloGerador& dm)
{
    dm.CodOrgao_Resplic = QStringLiteral("03");
    dm.CodUnid_Resplic = QStringLiteral("03001");
}

struct ArquivosLicitacao2019 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosLicitacao2019, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2019::kAno, Ano2019::kAno, c, {}, nullptr, &Orgao_Licitacao);
    ExecucaoAno::Confere_Golden(Ano2019::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosLicitacao2019, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// A process ratified far back: its body and unit from that exercise's
// database however far it is; the entity's own when that database is
// missing; kept as read when it holds no such entity; the tax number bound
// as a value. The unit alone (contracts, commitments): looked up only when
// the unit is missing, empty when that database holds no such entity.
TEST(ResponsavelHomologacao2019, TheExerciseOfRatificationAtAnyDistance)
{
    TestInstalacao inst{QStringLiteral("2019")};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    const QString ins = QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, CGC, TIPO, ORGAO_RESPLIC, "
                                       "UNID_RESPLIC) VALUES (1, 1, 'ENTIDADE', :C, 1, :O, :U)");
    inst.CriaBase(QStringLiteral("2011"));
    inst.Executa(QStringLiteral("2011"), ins,
                 {Variant(QStringLiteral("11.222.333/0001-81")), Variant(QStringLiteral("07")),
                  Variant(QStringLiteral("07001"))});
    inst.CriaBase(QStringLiteral("2016"));
    inst.Executa(QStringLiteral("2016"), ins,
                 {Variant(QStringLiteral("99.888.777/0001-66")), Variant(QStringLiteral("09")),
                  Variant(QStringLiteral("09001"))});
    struct Caso {
        const char* cgc;
        const char* orgao;
        const char* unidade;
        const char* homologacao;
        const char* orgaoEsperado;
        const char* unidadeEsperada;
        const char* unidadeSoEsperada;
    };
    const Caso casos[] = {
        // Eight years back, found (the unit alone kept where it is given).
        {"11.222.333/0001-81", "", "02001", "2011", "07", "07001", "02001"},
        {"11.222.333/0001-81", "02", "", "2011", "07", "07001", "07001"},
        // No such entity in 2016: as read.
        {"11.222.333/0001-81", "", "02001", "2016", "", "02001", "02001"},
        {"11.222.333/0001-81", "02", "", "2016", "02", "", ""},
        // No 2014 database: the window's.
        {"11.222.333/0001-81", "02", "", "2014", "03", "03001", "03001"},
        // Ratified this year: the window's, the given body replaced too.
        {"11.222.333/0001-81", "02", "", "2019", "03", "03001", "03001"},
        // Both given, or no ratification: as read.
        {"11.222.333/0001-81", "02", "02001", "2011", "02", "02001", "02001"},
        {"11.222.333/0001-81", "", "", "", "", "", ""},
        // A quote in the tax number is a character of it.
        {"x' OR '1' = '1", "", "", "2011", "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cgc) + " " + c.homologacao);
        TdmGera2019 dm;
        dm.AnoAtu = QStringLiteral("2019");
        dm.cgcEntidade = QString::fromLatin1(c.cgc);
        Orgao_Licitacao(dm);
        TClientDataSet cds;
        for (const char* nome : {"ORGAORESP", "UNIDRESP", "EXERCICIOHOMOLOGACAO"})
            cds.AddField(QLatin1String(nome), TFieldType::ftString, 10);
        cds.CreateDataSet();
        cds.Append();
        cds.FieldByName(QStringLiteral("ORGAORESP")).setAsString(QLatin1String(c.orgao));
        cds.FieldByName(QStringLiteral("UNIDRESP")).setAsString(QLatin1String(c.unidade));
        cds.FieldByName(QStringLiteral("EXERCICIOHOMOLOGACAO")).setAsString(QLatin1String(c.homologacao));
        cds.Post();
        const TModuloGerador::TResponsavelEdital r = Homologados::Ambos_Qualquer_Ano(dm, cds);
        EXPECT_EQ(r.orgao, QLatin1String(c.orgaoEsperado));
        EXPECT_EQ(r.unidade, QLatin1String(c.unidadeEsperada));
        // Read once per exercise with `lidas`: the same unit both times.
        TModuloGerador::TUnidadesExercicios lidas;
        for (TModuloGerador::TUnidadesExercicios* l : {static_cast<TModuloGerador::TUnidadesExercicios*>(nullptr),
                                                       &lidas, &lidas})
            EXPECT_EQ(dm.Unidade_Resplic_Qualquer_Ano(QLatin1String(c.unidade), QLatin1String(c.homologacao), l),
                      QLatin1String(c.unidadeSoEsperada));
    }
    EXPECT_TRUE(dialogos.Calls().empty());
}

} // namespace LicitacaoAberturaGoldenTest2019_
