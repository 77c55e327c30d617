// The 2019 monthly procurement files JULGLIC, HOMOLIC, PARELIC, REGADESAO
// and DISPENSA against
// their golden files: the base month of fixtures/AM/base.sql plus each
// case's rows, the year's writer run with the year's clock and the entity's
// procurement body and unit of this year set, the file compared byte for
// byte, the log rows as text, and the suppliers and products the file cited
// as the persons and items files read them.
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ModuloComListas.h"

#include "core/testkit/FixturaSQL.h"

#include <ostream>
#include <gtest/gtest.h>

namespace LicitacaoJulgamentoGoldenTest_2019_ {

struct Caso {
    TCasoMes caso;
    QStringList fornecedores;
    QStringList itens;
    // Earlier exercises' databases beyond the previous one, each with the
    // rows of the file beside the case's named by the case and the year.
    QStringList distantes{};
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << ExecucaoAno::Nome_Caso(c.caso);
}

QStringList Lista(std::initializer_list<const char*> codigos)
{
    QStringList l;
    for (const char* c : codigos)
        l << QString::fromUtf8(c);
    return l;
}

const Caso kCasos[] = {
    // 2020's month a year before: each process's final prices followed by
    // its judgement, the last one's after the discounts; the works by the
    // lowest global price among them; a supplier without document type and a
    // line without supplier sent as type 3; 503, ratified in 2018 without
    // body, takes the body and unit of 2018's database; 504, of the month
    // without unit, the entity's body and unit both; no entity of code 0.
    {{.pacote = "AM", .arquivo = "JULGLIC", .caso = "julgamento", .mes = "05", .anterior = "julgamento_2018.sql"},
     Lista({"501", "504", "502"}),
     Lista({"050.001.001", "050.001.002", "050.001.002", "050.002.001", "050.002.002", "050.003.001", "050.004.001",
            "050.002.001", ""})},
    // No process; an entity of code 0 brings one record 30 of empty values,
    // each of them an error, and no "99;".
    {{"AM", "JULGLIC", "entidade_zero", "05"}, {}, {}},
    // 2020's homologations a year before: every winning line in 10, the
    // works too; a price registration without adjudication date.
    {{.pacote = "AM", .arquivo = "HOMOLIC", .caso = "homologacao", .mes = "05", .anterior = "homologacao_2018.sql"},
     Lista({"501", "504", "502"}),
     Lista({"050.001.001", "050.001.002", "050.002.001", "050.002.002", "050.003.001", "050.004.001"})},
    // The same month with three processes of earlier exercises without unit:
    // 503 of 2016 takes the body and unit that 2016's database keeps, three
    // exercises back; 501 of 2017, whose database holds no such entity, keeps
    // its body and an empty unit; 504 of 2015, whose database is missing,
    // the entity's body and unit of this year.
    {{.pacote = "AM", .arquivo = "JULGLIC", .caso = "julgamento_distante", .mes = "05"},
     Lista({"501", "504", "502"}),
     Lista({"050.001.001", "050.001.002", "050.001.002", "050.002.001", "050.002.002", "050.003.001", "050.004.001",
            "050.002.001", ""}),
     Lista({"2016", "2017"})},
    // HOMOLIC has no record 30: an entity of code 0 changes nothing.
    {{"AM", "HOMOLIC", "entidade_zero", "05"}, {}, {}},
    // 2020's opinions a year before; 407, an adhesion to another body's
    // registration of a reverse auction, among them.
    {{"AM", "PARELIC", "pareceres", "05"}, {}, {}},
    {{"AM", "PARELIC", "sem_pareceres", "05"}, {}, {}},
    // 2020's adhesions a year before: 801 with two sessions naming two
    // responsibles of type 01, written once, its body without unit taking
    // the entity's body and unit both; 803, ratified in 2018 without body,
    // the body and unit of 2018's database, its winner without document
    // type sent as type 3; 802, rectified in May, not in the month; no
    // supplier to the persons file.
    {{.pacote = "AM", .arquivo = "REGADESAO", .caso = "adesoes", .mes = "05", .anterior = "adesoes_2018.sql"},
     {},
     Lista({"070.001.001", "070.001.003", "070.001.003", "070.001.001", "070.001.003", "070.001.001", "070.001.003",
            "070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001",
            "070.001.002"})},
    // 802 sent to the court in May: without a responsible of type 01, sent
    // with its CPF missing and the error; its discount after every
    // adhesion.
    {{.pacote = "AM", .arquivo = "REGADESAO", .caso = "sem_responsavel", .mes = "05", .anterior = "adesoes_2018.sql"},
     {},
     Lista({"070.001.001", "070.001.003", "070.001.003", "070.001.001", "070.001.003", "070.001.001", "070.001.003",
            "070.001.002", "070.001.002", "070.001.002", "070.001.001", "070.001.002", "070.001.001", "070.001.002",
            "070.001.001", "070.001.002", "070.001.001", "070.001.002"})},
    {{"AM", "REGADESAO", "sem_adesoes", "05"}, {}, {}},
    // 2020's waivers a year before: 901 by item with the responsibles of
    // each phase of its own sessions (not those of 2018's process of its
    // number), its item in a lote sending its lote, its winner's missing
    // certificates; 904 by public call without items; 906's winner without
    // registration sent as type 3; 902, rectified in May, not in the month;
    // the works waiver left out; each process's items without a budget card
    // give a record 16 without classification and its error.
    {{"AM", "DISPENSA", "dispensas", "05"},
     Lista({"921"}),
     Lista({"080.001.001", "080.001.002", "080.001.001", "080.001.002", "080.001.001", "080.001.002", "080.001.002",
            "080.001.002"})},
    // 902 sent to the court in May: by public call and by lote, its
    // accredited parties in record 18, one without document type sent as
    // type 3 under its code.
    {{"AM", "DISPENSA", "chamada_publica", "05"},
     Lista({"941", "942", "921"}),
     Lista({"090.001.001", "090.001.001", "090.001.001", "090.001.001", "090.001.001", "080.001.001", "080.001.002",
            "080.001.001", "080.001.002", "080.001.001", "080.001.002", "080.001.002", "080.001.002"})},
    {{"AM", "DISPENSA", "sem_dispensas", "05"}, {}, {}},
};

QStringList g_fornecedores;
QStringList g_itens;

// The entity's procurement body and unit as the window's lookup binds them.
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2019> dm = Ano2019::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("04");
    dm->CodUnid_Resplic = QStringLiteral("04001");
    return std::make_unique<TModuloComListas<TdmGera2019>>(std::move(dm), g_fornecedores, &g_itens);
}

const TAnoTeste kAnoDoMes{Ano2019::kAno.ano, Ano2019::kAno.pasta, Ano2019::kAno.agora, &Cria};

struct ArquivosJulgamento2019 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosJulgamento2019, FileLogAndCitedCodesAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_fornecedores = g_itens = {QStringLiteral("antes")};
    ExecucaoAno::TPreparo preparo;
    if (!c.distantes.isEmpty())
        preparo = [&c](TestInstalacao& inst, const QString& fixturas) {
            const QString pasta = fixturas + QStringLiteral("AM/");
            const QString caso = QString::fromLatin1(c.caso.arquivo) + QLatin1Char('/') + QString::fromLatin1(c.caso.caso);
            FixturaSQL::Carrega(inst, pasta, caso + QStringLiteral(".sql"));
            for (const QString& ano : c.distantes) {
                inst.CriaBase(ano);
                FixturaSQL::Carrega(inst, pasta, caso + QLatin1Char('_') + ano + QStringLiteral(".sql"), ano);
            }
        };
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2019::kAno, c.caso, preparo);
    ExecucaoAno::Confere_Golden(Ano2019::kAno, c.caso, s);
    EXPECT_EQ(g_fornecedores, c.fornecedores);
    EXPECT_EQ(g_itens, c.itens);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosJulgamento2019, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace LicitacaoJulgamentoGoldenTest_2019_
