// The 2021 accounting statements against their golden files: the base month
// of fixtures/AM/base.sql plus each case's sheets, December's run of the kind
// chosen. What 2021 writes as 2022 does is proven in the cross-year test; the
// cases here show the year's own balance sheet and its payables without cash
// of commitments of any earlier year.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace DemonstracoesGoldenTest2021_ {

constexpr TCasoMes Caso(const char* arquivo, const char* caso, const char* tipo = "CONSOLIDADO",
                        const char* anterior = nullptr)
{
    return {.pacote = "DCASP", .arquivo = arquivo, .caso = caso, .mes = "12", .anterior = anterior,
            .tipoDCASP = tipo};
}

const TCasoMes kCasos[] = {
    // The consolidated run of a database holding only another kind's and
    // another year's sheets: the file stays empty, and a warning says that
    // the statement has no sheet, so that it does not go unnoticed.
    Caso("BO", "so_de_outro_tipo_ou_ano"),
    // Eleven assets and their total, a value stored as text or number alike;
    // each surplus row with its sources, zero rows left out, a source whose
    // journal entries the sheet names logged and still sent; the last source
    // of zero: the file ends with its line end.
    Caso("BP", "fontes"),
    // The isolated kind: two rows of record 10, the other sheets missing
    // without a word, the last source the file's last line, without its end.
    Caso("BP", "isolado", "ISOLADO"),
    // 2022's payables paid without cash availability a year earlier: the
    // commitments of 2020 and 2011 are sent too, this year sending those of
    // every earlier year.
    Caso("RPSD", "consolidado", "CONSOLIDADO", "consolidado_2020.sql"),
    // Two orders of one commitment summed, its court number (with a dash)
    // and unit of origin from TCE_RESTOS; a commitment of a unit without a
    // court code and without a row there.
    Caso("RPSD", "restos_do_tribunal", "CONSOLIDADO", "restos_do_tribunal_2020.sql"),
};

struct Demonstracoes2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Demonstracoes2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(DCASP, Demonstracoes2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace DemonstracoesGoldenTest2021_
