// The 2022 monthly files of the revenue and the budget alterations against
// their golden files: the base month of fixtures/AM/base.sql plus each
// case's rows, the year's writer run with the year's clock, the file
// compared byte for byte and the log rows as text. LAO is the other years'
// file (generators/anos).
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace ReceitaGoldenTest2022_ {

const TCasoMes kCasos[] = {
    // Increases of two accounts of one nature with their sources of three
    // digits, a deduction raised and one lowered, unsigned; a deduction
    // account's own change, another month's and a zero one left out.
    {"AM", "PAREC", "atualizacoes", "05"},
    {"AM", "PAREC", "sem_atualizacao", "05"},
    // Plain collections by transfer regularization, its year and the
    // amendment (a year without regularization not taken, its sources in
    // the same line), a pension-fund contribution with and without its
    // contributor, a deduction positive; a month without collection.
    {"AM", "REC", "receitas_do_mes", "05"},
    {"AM", "REC", "sem_receita", "05"},
    // A deduction account without its code: written, and logged.
    {"AM", "REC", "deducao_sem_codigo", "05"},
    // Two deductions of one nature (codes 95 and 96, sources 119 and 101):
    // each record 10 followed by its own source only.
    {"AM", "REC", "duas_deducoes", "05"},
    // Reversals unsigned: a regularization without its year, a year
    // without regularization written as kept, a deduction's; none.
    {"AM", "ARC", "estornos", "05"},
    {"AM", "ARC", "sem_estorno", "05"},
    // The reversals of two deductions of one nature, each record 20 with its
    // own source only.
    {"AM", "ARC", "duas_deducoes", "05"},
    // Decrees of May with their types, laws, origins and credits: credits
    // from an annulment with their reductions (one of the chamber's
    // account), from revenue excess, from credit operations with and without
    // contract, a reopening's surplus under its origin, a reduction of no
    // origin left out, an AOP law and a decree without its law.
    {"AM", "AOC", "decretos_do_mes", "05"},
    // A transposition whose justification is blank and whose law has no
    // kind: written, and both logged.
    {"AM", "AOC", "justificativa_em_branco", "05"},
    // The same under a law registered by its number as the decree holds it.
    {"AM", "AOC", "lei_pelo_numero", "05"},
    // A month without decree and a chamber: "99;" alone.
    {"AM", "AOC", "sem_decreto", "05"},
    {"AM", "AOC", "camara", "05", 2, "01"},
};

struct ArquivosReceita2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosReceita2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosReceita2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ReceitaGoldenTest2022_
