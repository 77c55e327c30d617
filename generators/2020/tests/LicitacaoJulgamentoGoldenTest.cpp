// The 2020 monthly procurement files JULGLIC, HOMOLIC, PARELIC, REGADESAO
// and DISPENSA against their golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with
// the year's clock and the entity's procurement body and unit of this year
// set, the file compared byte for byte, the log rows as text, and the
// suppliers and products the file cited as the persons and items files
// read them.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ModuloComListas.h"

#include <ostream>
#include <gtest/gtest.h>

namespace LicitacaoJulgamentoGoldenTest_2020_ {

struct Caso {
    TCasoMes caso;
    QStringList fornecedores;
    QStringList itens;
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
    // 2021's month a year before: each process's final prices followed by
    // its judgement, the last one's after the discounts; 502's item in a
    // lote sends its lote though 502 is judged by item (in 10 and, without
    // its item code, in 20); 504, of the month without unit, takes the
    // entity's body and unit both; works by the lowest global price only in
    // 50; no entity of code 0, no record 30.
    {{.pacote = "AM", .arquivo = "JULGLIC", .caso = "julgamento", .mes = "05", .anterior = "julgamento_2019.sql"},
     Lista({"501", "504", "502"}),
     Lista({"050.001.001", "050.001.002", "050.001.002", "050.002.001", "050.002.002", "050.002.001", "", "050.003.001", "050.004.001"})},
    // 2021's month a year before: the original winning bid of 502 is no
    // winner here (no record 10 of it); 502's item in a lote sends its lote;
    // 504 takes the entity's body and unit both; a price registration
    // without adjudication date; works by the lowest global price in 50.
    {{.pacote = "AM", .arquivo = "HOMOLIC", .caso = "homologacao", .mes = "05", .anterior = "homologacao_2019.sql"},
     Lista({"501", "504", "502"}),
     Lista({"050.001.001", "050.001.002", "050.002.001", "050.002.002", "050.004.001", "050.003.001", "050.004.001"})},
    // The same month with 504's unit given and 502's item in no lote: what
    // 2021 and 2022 write alike.
    {{.pacote = "AM", .arquivo = "JULGLIC", .caso = "julgamento_comum", .mes = "05", .anterior = "julgamento_2019.sql"},
     Lista({"501", "504", "502"}),
     Lista({"050.001.001", "050.001.002", "050.001.002", "050.002.001", "050.002.002", "050.002.001", "050.002.002", "050.003.001", "050.004.001"})},
    // The same month with 52 alone of a procurement kind: a company's two
    // items with their discounts, its judgement last; what 2019 and 2018
    // write alike too.
    {{.pacote = "AM", .arquivo = "JULGLIC", .caso = "um_processo", .mes = "05", .anterior = "julgamento_2019.sql"},
     Lista({"502"}),
     Lista({"050.002.001", "050.002.002", "050.002.001", "050.002.002"})},
    // No process; an entity of code 0 brings one record 30 of empty values,
    // each of them an error, and no "99;".
    {{"AM", "JULGLIC", "entidade_zero", "05"}, {}, {}},
    {{"AM", "HOMOLIC", "entidade_zero", "05"}, {}, {}},
    // 2021's opinions a year before; a body without unit takes the entity's
    // body and unit both; nothing goes to the persons or items files.
    {{"AM", "PARELIC", "pareceres", "05"}, {}, {}},
    // 2021's adhesions a year before: 801 with two sessions naming two
    // responsibles of type 01, written once, its body without unit taking
    // the entity's body and unit both; 803 with one, its items in lotes
    // sending their lotes (11, 13, 14, 15) though it is judged by item; 802
    // without one, not sent, its discount (20) still; no supplier to the
    // persons file.
    {{.pacote = "AM", .arquivo = "REGADESAO", .caso = "adesoes", .mes = "05", .anterior = "adesoes_2019.sql"},
     {},
     Lista({"070.001.001", "070.001.003", "070.001.003", "070.001.001", "070.001.003", "070.001.001", "070.001.003", "070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001", "070.001.002"})},
    // 801's managing body's process number "/2019": nothing before the "/".
    {{.pacote = "AM", .arquivo = "REGADESAO", .caso = "barra_inicial", .mes = "05", .anterior = "adesoes_2019.sql"},
     {},
     Lista({"070.001.001", "070.001.003", "070.001.003", "070.001.001", "070.001.003", "070.001.001", "070.001.003", "070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001", "070.001.002"})},
    {{"AM", "REGADESAO", "sem_adesoes", "05"}, {}, {}},
    // 2021's waivers a year before: 901 by item with the responsibles of
    // each phase of its own sessions (not those of 2019's process of its
    // number), its item in a lote sending its lote; 902 by public call and by
    // lote; each process's items without a budget card give a record 16
    // without classification and its error; the works waiver left out.
    {{"AM", "DISPENSA", "dispensas", "05"},
     Lista({"941", "942", "921", "999"}),
     Lista({"090.001.001", "090.001.001", "090.001.001", "090.001.001", "090.001.001", "080.001.001", "080.001.002", "080.001.001", "080.001.002", "080.001.001", "080.001.002", "080.001.002", "080.001.002"})},
    // 901 alone, its two items on one budget line, its planned amount
    // once; what 2021 and 2022 write alike.
    {{"AM", "DISPENSA", "dispensas_comum", "05"},
     Lista({"921"}),
     Lista({"080.001.001", "080.001.002", "080.001.001", "080.001.002", "080.001.001"})},
    {{"AM", "DISPENSA", "sem_dispensas", "05"}, {}, {}},
};

QStringList g_fornecedores;
QStringList g_itens;

// The entity's procurement body and unit as the window's lookup binds them.
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2020> dm = Ano2020::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("04");
    dm->CodUnid_Resplic = QStringLiteral("04001");
    return std::make_unique<TModuloComListas<TdmGera2020>>(std::move(dm), g_fornecedores, &g_itens);
}

const TAnoTeste kAnoDoMes{Ano2020::kAno.ano, Ano2020::kAno.pasta, Ano2020::kAno.agora, &Cria};

struct ArquivosJulgamento2020 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosJulgamento2020, FileLogAndCitedCodesAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_fornecedores = g_itens = {QStringLiteral("antes")};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2020::kAno, c.caso);
    ExecucaoAno::Confere_Golden(Ano2020::kAno, c.caso, s);
    EXPECT_EQ(g_fornecedores, c.fornecedores);
    EXPECT_EQ(g_itens, c.itens);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosJulgamento2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace LicitacaoJulgamentoGoldenTest_2020_
