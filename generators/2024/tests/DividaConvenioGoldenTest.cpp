// The 2024 monthly files CONV, DDC and DCLRF against their golden files: the base
// month of fixtures/AM/base.sql plus each case's rows, the year's writer run
// with the year's clock, the file compared byte for byte and the log rows as
// text. PARPPS, TCE and the rest of CONV are the other years' files
// (generators/anos).
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace DividaConvenioGoldenTest_ {

const TCasoMes kCasos[] = {
    // An amendment's updated counterpart adds only the amendments due in the
    // period, not one sent earlier in the year.
    {"AM", "CONV", "contrapartida_do_periodo", "05"},
    // The kind of entry given to a debt without one; a debt of earlier
    // years sent for its balance, another paid off not; kind '99' only in
    // the closing record, which names its origin 2 as the subtype whatever
    // the kind.
    {"AM", "DDC", "maio", "05"},
    // A debt contracted through revenue: its receipts, once, not per
    // instalment.
    {"AM", "DDC", "contratada_por_receita", "05"},
    // No court code of the entity, a kind of entry cleared: logged, written.
    {"AM", "DDC", "sem_codigos", "05"},
    // The closing month: balances only, each debt with the kind its
    // classification gives.
    {"AM", "DDC", "encerramento", "13"},
    // The pension funds' balance of the debt statement's accounts.
    {"AM", "DDC", "rpps", "05", 3, "05"},
    // December's credit-operation forecasts of every entity and their
    // receipts, one per forecast and contract.
    {"AM", "DDC", "dezembro", "12"},
    // The sale of assets after the corrective measures; February's measures
    // follow an unmet goal; an "LRF" publication writes nothing but is
    // checked.
    {"AM", "DCLRF", "fevereiro", "02"},
    // January sends no goal and no measure; no publications document logs
    // nothing.
    {"AM", "DCLRF", "janeiro", "01"},
    // December's credit operations; the month's data and publications
    // missing from their documents.
    {"AM", "DCLRF", "dezembro", "12"},
    // A pension fund: "99;" whatever the store holds.
    {"AM", "DCLRF", "outro_orgao", "02", 1, "05"},
};

struct ArquivosDividaConvenio2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosDividaConvenio2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosDividaConvenio2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace DividaConvenioGoldenTest_
