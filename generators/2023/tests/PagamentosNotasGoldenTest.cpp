// The 2023 files of the month's payments (OPS), their annulments (AOP) and
// invoices (NTF) against their golden files: base.sql's month plus each
// case's rows, run through the 2023 module. The months these files write as
// 2024 does are the other years' files (generators/anos).
#include "generators/2023/tests/Ano2023.h"
#include "generators/2023/tests/ModuloComFornecedores.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace PagamentosNotasGoldenTest2023_ {

const TCasoMes kCasos[] = {
    // A budget payment by cheque whose discount row withholds the INSS and
    // the income tax named on budget revenue, a union's consignment of an
    // extra-budget subtype and a fee of no court type; an unprocessed unpaid
    // commitment paid by transfer, its CO code from its source in the
    // earlier layout's code, its former unit without an authoriser.
    {"AM", "OPS", "pagamentos_e_retencoes", "05", 1, "02", -1, 6, 4},
    // Withholdings on the discount rows of 1 and 31 May (written), of 30
    // April, 1 June and May 2022 (not), under orders paid by cheque in May.
    {"AM", "OPS", "retencoes_limites_do_mes", "05", 1, "02", -1, 6, 4},
    // The INSS withheld on a budget revenue line whose revenue row is
    // missing: other revenue, summed with the fee of no court type.
    {"AM", "OPS", "retencao_sem_receita", "05", 1, "02", -1, 6, 4},
    // An order without its description whose second paid parcel no document
    // settled: written, neither logged.
    {"AM", "OPS", "ordem_sem_descricao", "05", 1, "02", -1, 6, 4},
    // A foreign creditor known by its foreign document alone: no document
    // in its record 11, logged as one without CPF or CNPJ.
    {"AM", "OPS", "credor_estrangeiro", "05", 1, "02", -1, 6, 4},
    // A cheque of an account whose detail has no funding source: its record
    // 12 with the source blank, warned of.
    {"AM", "OPS", "conta_sem_fonte", "05"},
    // The annulment of a processed unpaid commitment's payment, its CO code
    // from its source in the earlier layout's code, its INSS reversed.
    {"AM", "AOP", "restos_fonte_anterior", "05", 1, "02", -1, 6, 4},
    // One annulment of two commitments paid by one order, then another:
    // the records 11 to 13 carry the annulment's number.
    {"AM", "AOP", "anulacao_de_dois_empenhos", "05", 1, "02", -1, 6, 4},
    // An NF-e whose key agrees with it, on two liquidations: one record 10
    // with the sum, one record 20 each; an NF-e whose key has a wrong check
    // digit and names April; a service invoice of a person with its
    // municipal key, issued after its liquidation.
    {"AM", "NTF", "notas_do_mes", "05", 1, "02", -1, 6},
    // Invoices of a foreign supplier without a tax number: no document in
    // records 10 and 20 nor in the supplier's captions.
    {"AM", "NTF", "fornecedor_estrangeiro", "05", 1, "02", -1, 6, 3},
};

struct PagamentosNotas2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(PagamentosNotas2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, PagamentosNotas2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

struct Fornecedores {
    TCasoMes caso;
    QStringList esperados;
};

struct FornecedoresDosPagamentosENotas2023 : ::testing::TestWithParam<Fornecedores> {};

// Each payment's creditor, and each invoice's and supported liquidation's
// supplier, once, in the order they are written; the list is the run's own.
TEST_P(FornecedoresDosPagamentosENotas2023, TheCreditorsGoToTheSubmissionsPersons)
{
    EXPECT_EQ(Ano2023::Fornecedores_Do_Caso(GetParam().caso), GetParam().esperados);
}

INSTANTIATE_TEST_SUITE_P(
    AM, FornecedoresDosPagamentosENotas2023,
    ::testing::Values(Fornecedores{{"AM", "OPS", "pagamentos_e_retencoes", "05", 1, "02", -1, 6, 4},
                                   {QStringLiteral("50"), QStringLiteral("51")}},
                      Fornecedores{{"AM", "NTF", "notas_do_mes", "05", 1, "02", -1, 6},
                                   {QStringLiteral("62"), QStringLiteral("61")}}),
    [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace PagamentosNotasGoldenTest2023_
