// The 2020 accounting statements against their golden files: the base month
// of fixtures/AM/base.sql plus each case's sheets, December's run of the kind
// chosen. What 2020 writes as 2021 does is proven in the cross-year test; the
// cases here show the year's own budget and patrimonial balances and its
// payables without cash numbered from the year's settings document.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace DemonstracoesGoldenTest2020_ {

constexpr TCasoMes Caso(const char* arquivo, const char* caso, const char* tipo = "CONSOLIDADO",
                        const char* anterior = nullptr, int base = -1)
{
    return {.pacote = "DCASP", .arquivo = arquivo, .caso = caso, .mes = "12", .base = base, .anterior = anterior,
            .tipoDCASP = tipo};
}

const TCasoMes kCasos[] = {
    // Every record type by phase, record 20 of every phase with the reopened
    // credits, record 30 with the other debts; the last row of record 50
    // without its line end; another kind's and another year's sheets not read.
    Caso("BO", "completo"),
    // The isolated kind without a sheet of record 50: the last line ends.
    Caso("BO", "isolado_sem_registro_50", "ISOLADO"),
    // Ten assets and their total, 23 liabilities and net assets and theirs,
    // the next layout's columns beside them unread; the sources of the
    // surplus in their order, a zero one left out without a word though it
    // names a journal entry, one with journal entries logged and still sent
    // as the file's last line, without its end.
    Caso("BP", "fontes"),
    // The isolated surplus whose last source is zero: the last line written
    // keeps its end.
    Caso("BP", "isolado_ultima_fonte_zero", "ISOLADO"),
    // Payments of commitments inscribed without cash in the education and
    // health sources, one with its court number and unit of origin from the
    // settings document, one without (the document's rows of another date or
    // entity are not its own), one paid by two orders, one of 2011: the
    // commitments of every earlier year are sent.
    Caso("RPSD", "consolidado", "CONSOLIDADO", "consolidado_2019.sql"),
    // The same month in a database of two client bases: the other base's
    // payment and city hall are not this statement's.
    Caso("RPSD", "outra_base", "CONSOLIDADO", "consolidado_2019.sql", 1),
    // The isolated statements: only the empty-file record.
    Caso("RPSD", "isolado", "ISOLADO", "consolidado_2019.sql"),
};

struct Demonstracoes2020 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Demonstracoes2020, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2020::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2020::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(DCASP, Demonstracoes2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace DemonstracoesGoldenTest2020_
