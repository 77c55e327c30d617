// The 2024 monthly adhesion and exemption files REGADESAO and DISPENSA against
// their golden files: the base month of fixtures/AM/base.sql plus each case's rows, the year's writer run
// with the entity's procurement body and unit of this year set, the file
// compared byte for byte, the log rows as text, and the products the file
// cited as the items file reads them.
#include "generators/2024/tests/Ano2024.h"
#include "generators/2024/tests/ModuloComFornecedores.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <ostream>
#include <gtest/gtest.h>

namespace AdesaoDispensaGoldenTest_ {

struct Caso {
    TCasoMes caso;
    QStringList fornecedores;
    QStringList itens;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << ExecucaoAno::Nome_Caso(c.caso);
}

QStringList Itens(std::initializer_list<const char*> codigos)
{
    QStringList r;
    for (const char* c : codigos)
        r.append(QString::fromLatin1(c));
    return r;
}

const Caso kCasos[] = {
    // Ratified in May by batch (batch, items, items by batch, quotations and
    // winners, body "1"); ratified in March and rectified in May without the
    // rectification's kind (X), without responsible, own body or quotation,
    // its discount; ratified in April and sent in May, its fee missing; one
    // of April and one never ratified left out.
    {{"AM", "REGADESAO", "adesoes", "05"},
     {},
     Itens({"070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001",
            "070.001.002", "070.001.002", "070.001.001", "070.001.001"})},
    // Rectified in the month of the ratification, in May after a November
    // ratification (an initial registration both), after a March one (the
    // annulment, no quotation); the 2023 database without body or unit; two
    // phase-1 responsibles, the adhesion written once.
    {{.pacote = "AM", .arquivo = "REGADESAO", .caso = "retificacoes", .mes = "05", .anterior = "retificacoes_2023.sql"},
     {},
     Itens({"070.002.001", "070.002.001", "070.002.001", "070.002.001", "070.002.001", "070.002.001"})},
    // One adhesion of two phase-1 responsibles alone: one record 10, with the
    // first row's CPF, and its items once.
    {{"AM", "REGADESAO", "dois_responsaveis", "05"}, {}, Itens({"070.004.001", "070.004.001"})},
    // The first of them alone, its notice of intent not published, the
    // others out of the month: no check fails.
    {{"AM", "REGADESAO", "adesao_unica", "05"},
     {},
     Itens({"070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001",
            "070.001.002"})},
    {{"AM", "REGADESAO", "sem_adesoes", "05"}},
    // January: rectified after a December ratification, an initial
    // registration (months compared without years); no quotation.
    {{"AM", "REGADESAO", "janeiro", "01"}, {}, Itens({"070.003.001"})},
    // A dispensation ratified in May (body "1", one item won of two, the
    // other with a balance but no allocation, its justification empty and
    // its reason only blanks): 10, 12, 14, 15, 16 and 17.
    {{"AM", "DISPENSA", "dispensas", "05"}, {QStringLiteral("721")}, Itens({"080.001.001", "080.001.001", "080.001.001"})},
    // Rectified in May after a March ratification (its kind), by public call
    // and batch, without body, unit or publication, under article 24: 11,
    // 12, 13, 15, the accredited supplier in 20 with its state "00", 30.
    {{"AM", "DISPENSA", "chamada_lotes", "05"},
     {QStringLiteral("742")},
     Itens({"090.001.001", "090.001.001", "090.001.001", "090.001.001"})},
    // A price-registration waiver by the lowest addition over a table,
    // ratified in February and rectified in May without the kind (X, its
    // error), its addition in 40; a waiver of 2023 ratified in December and
    // sent in May, its body and unit from the 2023 database.
    {{.pacote = "AM", .arquivo = "DISPENSA", .caso = "retificacoes", .mes = "05", .anterior = "retificacoes_2023.sql"},
     {QStringLiteral("753")},
     Itens({"100.001.001", "100.001.001", "100.001.001", "100.002.001", "100.002.001", "100.002.001"})},
    // chamada_lotes's process with a second, not ratified, of its number
    // whose item has no batch: not by batch, so no 11 nor 13.
    {{"AM", "DISPENSA", "mesmo_numlic", "05"},
     {QStringLiteral("742")},
     Itens({"090.001.001", "090.001.001", "090.001.001"})},
    {{"AM", "DISPENSA", "sem_dispensas", "05"}},
    // January: rectified after a December ratification, an initial
    // registration (months compared without years).
    {{"AM", "DISPENSA", "janeiro", "01"}, {QStringLiteral("773")}, Itens({"100.003.001", "100.003.001", "100.003.001"})},
};

QStringList g_fornecedores;
QStringList g_itens;

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    return Ano2024::Modulo_Licitacao(Ano2024::Modulo(g, c, exercicio, saida), g_fornecedores, g_itens);
}

const TAnoTeste kAnoDoMes{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora, &Cria};

struct ArquivosAdesaoDispensa2024 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosAdesaoDispensa2024, FileLogAndCitedCodesAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_fornecedores = g_itens = {QStringLiteral("antes")};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2024::kAno, c.caso);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c.caso, s);
    EXPECT_EQ(g_fornecedores, c.fornecedores);
    EXPECT_EQ(g_itens, c.itens);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosAdesaoDispensa2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace AdesaoDispensaGoldenTest_
