// The 2024 files of the month's extra-budget movements (EXT), payments (OPS)
// and payment annulments (AOP) against their golden files: base.sql's month plus each
// case's rows, run through the 2024 module. AEX and the rest of AOP are the
// other years' files (generators/anos).
#include "generators/2024/tests/Ano2024.h"
#include "generators/2024/tests/ModuloComFornecedores.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace PagamentoGoldenTest_ {

const TCasoMes kCasos[] = {
    // The year's texts of the checks, a court code shared by a type only
    // the chamber's account uses, a document paid from a source of group
    // 704; the exercise of the returns received for a body of type 02.
    {"AM", "EXT", "maio", "05"},
    // In January the old three-digit source's balance row takes no payment;
    // a body of type 03 leaves the exercise of the returns empty.
    {"AM", "EXT", "janeiro", "01", 1, "03"},
    // A foreign creditor's kind is a blank; the record 11 and 12 checks and
    // a document paid from a source of group 704.
    {"AM", "OPS", "documentos_e_conferencias", "05"},
    // No payment in the month: the empty-file record, so that the court
    // receives a file with a line.
    {"AM", "OPS", "sem_pagamento", "05"},
    // An annulment without its annulled order is logged without its
    // justification and left out; the next one is written.
    {"AM", "AOP", "anulacoes", "05", 1, "02", -1, 6, 4},
    // A returned advance and an annulment without documents: records 10 and
    // 11 alone, the amounts of records 10 and 12 not compared.
    {"AM", "AOP", "devolucao_e_divergencia", "05", 1, "02", -1, 6, 4},
    // A justification with an en dash, the euro sign and curly quotes: the
    // text field keeps the dash, the euro and the opening single quote and
    // drops the others, and the file has their CP1252 bytes.
    {"AM", "AOP", "justificativa_tipografica", "05", 1, "02", -1, 6, 4},
};

struct Pagamento2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Pagamento2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, Pagamento2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

struct Fornecedores {
    TCasoMes caso;
    QStringList esperados;
};

struct FornecedoresDosPagamentos2024 : ::testing::TestWithParam<Fornecedores> {};

// Each payment's creditor once, in the order the payments are written; the
// payment without a creditor leaves an empty code.
TEST_P(FornecedoresDosPagamentos2024, ThePaymentsCreditorsGoToTheSubmissionsPersons)
{
    EXPECT_EQ(Ano2024::Fornecedores_Do_Caso(GetParam().caso), GetParam().esperados);
}

INSTANTIATE_TEST_SUITE_P(
    AM, FornecedoresDosPagamentos2024,
    ::testing::Values(Fornecedores{{"AM", "EXT", "maio", "05"}, {QStringLiteral("51"), QStringLiteral("50"), QString()}},
                      Fornecedores{{"AM", "EXT", "janeiro", "01", 1, "03"}, {QStringLiteral("50")}},
                      Fornecedores{{"AM", "OPS", "documentos_e_conferencias", "05"},
                                   {QStringLiteral("52"), QStringLiteral("53")}}),
    [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace PagamentoGoldenTest_
