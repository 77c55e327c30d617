// The 2024 invoices and fleet files against their golden files: the month of
// fixtures/AM/base.sql plus each case's rows, the module's writer, the file
// byte for byte and its log rows; and the suppliers they leave for the
// persons file. The empty write-off files are the other years' (generators/anos).
#include "generators/2024/tests/Ano2024.h"
#include "generators/2024/tests/ModuloComFornecedores.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace NotasGoldenTest2024_ {

struct ArquivoNotas2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivoNotas2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

const TCasoMes kCasos[] = {
    // Keys that agree (leading zeros of the number ignored, a kind-4 key of
    // another issuer, a key of 43 characters left unvalidated) and a paper
    // invoice dated after its liquidation.
    {"AM", "NTF", "chaves_da_nfe", "05", 1, "02", -1, 6},
    // A key of another state, month and number with a wrong check digit on
    // an unpaid commitment of 2023; a municipal invoice without series or
    // key and an invoice of no kind, both of a foreign supplier.
    {"AM", "NTF", "chave_e_restos", "05", 1, "02", -1, 6, 3},
    {"AM", "NTF", "sem_nota", "05"},
    // January sends every active vehicle again: one without make, a hired
    // machine of disagreeing subtype written off without its kind.
    {"AM", "CVC", "janeiro", "01"},
    // Only the chamber's fleet moved.
    {"AM", "CVC", "sem_frota", "05"},
    // A unit whose court code is blank goes by its body and unit.
    {"AM", "NTF", "unidade_sem_codigo", "05", 1, "02", -1, 6},
    // Two invoices alike but for their municipal keys, each with its own
    // liquidation.
    {"AM", "NTF", "chaves_municipais", "05", 1, "02", -1, 6},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivoNotas2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

QStringList g_fornecedores;

std::unique_ptr<TModuloTeste> CriaComFornecedores(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                                  const QString& saida)
{
    return std::make_unique<Ano2024::ModuloComFornecedores>(Ano2024::Modulo(g, c, exercicio, saida), g_fornecedores);
}

// The issuer of every written invoice once, in the order met, and the owner
// of every vehicle sent, an empty one for an own vehicle; the chamber's
// invoice and vehicle add nobody.
TEST(FornecedoresDasNotas2024, EachIssuerOnceInTheOrderMet)
{
    const TAnoTeste ano{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora, &CriaComFornecedores};
    const struct {
        TCasoMes caso;
        QStringList esperados;
    } casos[] = {
        {kCasos[0], {QStringLiteral("62"), QStringLiteral("61")}},
        {kCasos[1], {QStringLiteral("64"), QStringLiteral("65")}},
        {kCasos[2], {}},
        {kCasos[3], {QString(), QStringLiteral("63")}},
        {kCasos[4], {}},
        {kCasos[5], {QStringLiteral("62")}},
        {kCasos[6], {QStringLiteral("61")}},
    };
    for (const auto& c : casos) {
        g_fornecedores = {QStringLiteral("antes")};
        ExecucaoAno::Executa(ano, Ano2024::kAno, c.caso);
        EXPECT_EQ(g_fornecedores, c.esperados) << c.caso.caso;
    }
}

} // namespace NotasGoldenTest2024_
