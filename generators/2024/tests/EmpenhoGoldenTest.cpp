// The 2024 commitment, unpaid-commitment and liquidation files against their
// golden files: the month of fixtures/AM/base.sql plus each case's rows, the
// module's writer, the file byte for byte and its log rows. The cases show
// what the 2024 layout writes otherwise than 2025's; what the years write
// alike is proven in the cross-year test.
#include "generators/2024/tests/Ano2024.h"
#include "generators/2024/tests/ModuloComFornecedores.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace EmpenhoGoldenTest2024_ {

struct ArquivosEmpenho2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosEmpenho2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

const TCasoMes kCasos[] = {
    // The commitments: numbers padded to 8, a contract number read from
    // 0045/2024, the amendment in characters 4 and 5, a source of group 704
    // written and logged, the one-character procurement kind ("2" with its
    // process, "N" logged, "1" without process), a reinforcement and a late
    // contract; a month without any.
    {"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 8},
    {"AM", "EMP", "sem_empenho", "05"},
    // A pension fund: the RPPS advice of this year, a process marked 3 that
    // is not executed as 2 written "1" without its fields, a kind 5 with its
    // responsible organ and unit but without its number and year.
    {"AM", "EMP", "rpps_e_dispensa", "05", 1, "05"},
    // The liquidator's CPF that no natural person has, also an empty one, is
    // logged; an unpaid commitment on a budgetary line is liquidation kind 2.
    {"AM", "LQD", "cpf_pessoa_fisica", "05"},
    // The annulment of an unpaid commitment's liquidation on a budgetary line
    // is written too, as kind 2.
    {"AM", "ALQ", "resto_orcamentario", "05"},
    // A returned advance coded by its liquidation's NUMSUB, beside an
    // ordinary annulment.
    {"AM", "ALQ", "adiantamento_devolvido", "05", 1, "02", -1, 6, 6},
    // January's unpaid commitments: a source 720 carried from its 704 moves
    // out of the old source and into the new one, numbered before the
    // month's cancellation; a 720 without its 704 logs and moves nothing.
    {"AM", "RSP", "janeiro_reclassificacao", "01"},
    {"AM", "RSP", "janeiro_sem_apuracao", "01"},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosEmpenho2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// The window's hidden option "Não Exportar Nº de Licitação nos Empenhos"
// ticked: every commitment of kind "1" without process fields, and no
// process without modality logged.
std::unique_ptr<TModuloTeste> CriaSemLicitacao(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                               const QString& saida)
{
    g.chLicitacao.estado = true;
    return Ano2024::Cria(g, c, exercicio, saida);
}

TEST(EmpenhosSemNumeroLicitacao2024, EveryCommitmentOfKindOneWithoutItsProcess)
{
    const TAnoTeste ano{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora, &CriaSemLicitacao};
    const TCasoMes caso{"AM", "EMP", "sem_numero_licitacao", "05", 1, "02", -1, 8};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(ano, Ano2024::kAno, caso);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, caso, s);
}

// The persons of the package the writer leaves for the persons file.
QStringList g_fornecedores;

std::unique_ptr<TModuloTeste> CriaComFornecedores(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                                  const QString& saida)
{
    return std::make_unique<Ano2024::ModuloComFornecedores>(Ano2024::Modulo(g, c, exercicio, saida), g_fornecedores);
}

// A creditor of two commitments is one person of the package; a month
// without commitments adds none; the unpaid commitments' movements add
// their creditors.
TEST(FornecedoresDosEmpenhos2024, EachCreditorOnceInTheOrderMet)
{
    const TAnoTeste ano{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora, &CriaComFornecedores};
    const struct {
        TCasoMes caso;
        QStringList esperados;
    } casos[] = {
        {{"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 8}, {QStringLiteral("31"), QStringLiteral("20")}},
        {{"AM", "EMP", "sem_empenho", "05"}, {}},
        // The reclassified commitment's creditor, then the cancellation's.
        {{"AM", "RSP", "janeiro_reclassificacao", "01"}, {QStringLiteral("31"), QStringLiteral("33")}},
    };
    for (const auto& c : casos) {
        g_fornecedores = {QStringLiteral("antes")};
        ExecucaoAno::Executa(ano, Ano2024::kAno, c.caso);
        EXPECT_EQ(g_fornecedores, c.esperados) << c.caso.caso;
    }
}

} // namespace EmpenhoGoldenTest2024_
