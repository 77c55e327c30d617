// The 2025 files of the month's payments and of what they pay for against
// their golden files: the extra-budget movements (EXT), the budget payments
// (OPS), the invoices (NTF) and the fleet (CVC). Each case is base.sql's month
// of May 2025 (or January) plus the case's rows, run through the 2025 module.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace PagamentosGoldenTest_ {

const TCasoMes kCasos[] = {
    // A record 30 without the foreign creditor's name, for a foreign
    // creditor too; its checks as in every year.
    {"AM", "EXT", "maio", "05"},
    // The chamber's duodécimo return, with the exercise of its received
    // transfers.
    {"AM", "EXT", "camara", "05", 2, "01"},
    // In January the old three-digit source's balance row takes no payment.
    {"AM", "EXT", "fonte_antiga_janeiro", "01", 1, "04"},
    // New codes without movement: the records 10 alone.
    {"AM", "EXT", "so_codigos_novos", "05"},
    // Balances all zero and no payment: the empty-file record.
    {"AM", "EXT", "sem_movimento", "05"},
    // Record 11 without the foreign creditor's name: the order paid on two
    // days, a processed unpaid commitment of 2024 in cash, the withholdings.
    {"AM", "OPS", "pagamentos", "05", 1, "02", -1, 6, 4},
    // A foreign creditor's kind is a blank; the record 11 and 12 checks.
    {"AM", "OPS", "documentos_e_conferencias", "05"},
    // No payment in the month: the empty-file record.
    {"AM", "OPS", "sem_pagamento", "05"},
    // Records 10 and 20 without the foreign issuer's name: an NF-e whose key
    // of May 2025 agrees with it, a paper invoice dated after its liquidation.
    {"AM", "NTF", "nfe_e_talao", "05", 1, "02", -1, 6},
    // A foreign issuer's kind is empty, also in the links' filter; a key that
    // fails the state, month, number and check-digit tests.
    {"AM", "NTF", "chave_e_restos", "05", 1, "02", -1, 6, 3},
    // No invoice of the entity: the empty-file record.
    {"AM", "NTF", "sem_nota", "05"},
    // Record 10 without the foreign owner's name, record 50 with the
    // write-off's date; the entity's vehicles only.
    {"AM", "CVC", "frota_maio", "05", 1, "02", -1, 6},
    // In January the start reading is the vehicle's initial odometer.
    {"AM", "CVC", "janeiro", "01"},
    // Nothing of the entity's fleet in the month: the empty-file record.
    {"AM", "CVC", "sem_frota", "05"},
};

struct Pagamentos2025 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Pagamentos2025, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2025::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(Arquivos, Pagamentos2025, ::testing::ValuesIn(kCasos), [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace PagamentosGoldenTest_
