// The 2024 monthly procurement files JULGLIC, HOMOLIC and PARELIC against
// their golden files: the base month of fixtures/AM/base.sql plus each case's
// rows, the year's writer run with the year's clock and the entity's
// procurement body and unit of this year set, the file compared byte for byte,
// the log rows as text, and the suppliers and products the file cited as the
// persons and items files read them.
#include "generators/2024/tests/Ano2024.h"
#include "generators/2024/tests/ModuloComFornecedores.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <ostream>
#include <gtest/gtest.h>

namespace LicitacaoJulgamentoGoldenTest_ {

struct Caso {
    TCasoMes caso;
    QStringList fornecedores;
    QStringList itens;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << ExecucaoAno::Nome_Caso(c.caso);
}

const Caso kCasos[] = {
    // The final prices by supplier and price, one supplier without document
    // type; the discounts, one item in a batch, its product blank; the
    // judgement under the older law with and without its answers, one
    // without date; works by the lowest global price only in 50, also a
    // public call's, their own totals; no competition; bodies "1" and "02"
    // as text or zero-padded, a ratification of 2023 rectified in May with
    // the bodies of the 2023 database.
    {{.pacote = "AM", .arquivo = "JULGLIC", .caso = "julgamento", .mes = "05", .anterior = "julgamento_2023.sql"},
     {QStringLiteral("501"), QStringLiteral("504"), QStringLiteral("502")},
     {QStringLiteral("050.001.001"), QStringLiteral("050.001.002"), QStringLiteral("050.002.001"),
      QStringLiteral("050.002.002"), QString(), QStringLiteral("050.002.001"), QStringLiteral("050.003.001"),
      QStringLiteral("050.004.001")}},
    // Nothing ratified, sent or rectified in May.
    {{"AM", "JULGLIC", "sem_processos", "05"}},
    // Items by supplier and price, one supplier without document type, a
    // losing bid; a price registration's discounts, one item in a batch,
    // without adjudication date; works by the lowest global price rectified
    // in May after a ratification of 2023 (no record 10, the bodies of the
    // 2023 database), a public call's both in 10 and 50; no competition;
    // bodies "1" and "02" as text or zero-padded.
    {{.pacote = "AM", .arquivo = "HOMOLIC", .caso = "homologacao", .mes = "05", .anterior = "homologacao_2023.sql"},
     {QStringLiteral("501"), QStringLiteral("504"), QStringLiteral("502")},
     {QStringLiteral("050.001.001"), QStringLiteral("050.001.002"), QStringLiteral("050.002.001"),
      QStringLiteral("050.002.002"), QStringLiteral("050.004.001"), QStringLiteral("050.003.001"),
      QStringLiteral("050.004.001")}},
    // The reserved record of an entity row of code 0, every value logged.
    {{"AM", "HOMOLIC", "reservado", "05"}},
    // The month's opinions: ratified in May, rectified in May after a
    // ratification of 2023, sent in May; not a company's, a competition's,
    // an adhesion's, the chamber's, one of April or of a proposal without
    // status.
    {{.pacote = "AM", .arquivo = "PARELIC", .caso = "pareceres", .mes = "05", .anterior = "pareceres_2023.sql"}},
    {{"AM", "PARELIC", "sem_pareceres", "05"}},
};

// The lists of the last run, as the persons and items files find them.
QStringList g_fornecedores;
QStringList g_itens;

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    return Ano2024::Modulo_Licitacao(Ano2024::Modulo(g, c, exercicio, saida), g_fornecedores, g_itens);
}

const TAnoTeste kAnoDoMes{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora, &Cria};

struct ArquivosJulgamento2024 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosJulgamento2024, FileLogAndCitedCodesAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_fornecedores = g_itens = {QStringLiteral("antes")};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2024::kAno, c.caso);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c.caso, s);
    EXPECT_EQ(g_fornecedores, c.fornecedores);
    EXPECT_EQ(g_itens, c.itens);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosJulgamento2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace LicitacaoJulgamentoGoldenTest_
