// The 2018 accounting statements against their golden files: the base month
// of fixtures/AM/base.sql plus each case's sheets, December's run of the kind
// chosen. What 2018 writes as 2019 does is proven in the cross-year test; the
// cases here show the year's own patrimonial balance and cash flows, the
// statements that warn of no missing sheet and the payables' empty record.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "generators/common/modulo/TModuloGerador.h"

#include <gtest/gtest.h>

namespace DemonstracoesGoldenTest2018_ {

constexpr TCasoMes Caso(const char* arquivo, const char* caso, const char* tipo = "CONSOLIDADO")
{
    return {.pacote = "DCASP", .arquivo = arquivo, .caso = caso, .mes = "12", .tipoDCASP = tipo};
}

const TCasoMes kCasos[] = {
    // Fifteen fields of record 10 and the sheet's totals of 10 and 20 as
    // stored; record type 5 in two digits, an empty amount as zero; every
    // source under each surplus row, of zero or naming a journal entry
    // alike, without a log row; only the very last line without its end.
    Caso("BP", "completo"),
    // A sources' sheet without the surplus's: neither is written.
    Caso("BP", "so_fontes"),
    // Record 10 of four amounts; 100 and 110 in three digits; the last
    // sheet's three rows, the last one without its end.
    Caso("DFC", "completo"),
    // Without the last sheet every line ends.
    Caso("DFC", "isolado_sem_registro_110", "ISOLADO"),
    // Sheets of the other kind or year only, or none at all: an empty file
    // and no warning.
    Caso("BO", "outro_tipo_ou_ano"),
    Caso("BO", "sem_planilhas"),
    // A sheet is found by its name, whichever client base stored it; its
    // amount's text is cut to the field's fourteen characters before it is
    // read, as every year's statements do.
    Caso("BO", "outra_base"),
    // The empty-file record alone, for either kind.
    Caso("RPSD", "consolidado"),
    Caso("RPSD", "isolado", "ISOLADO"),
};

struct Demonstracoes2018 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Demonstracoes2018, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2018::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(DCASP, Demonstracoes2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// The surplus without its sources' sheet, after a writer of the package left
// rows in CdsAux2 (the identification's entities): the sources' load starts
// empty, so the surplus lines alone are written, each with its line end.
TEST(Demonstracoes2018, SurplusWithoutSourcesAfterRowsLeftInTheSourcesDataset)
{
    const TCasoMes c = Caso("BP", "sem_fontes");
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2018::kAno, Ano2018::kAno, c, {}, nullptr, [](TModuloGerador& dm) {
        dm.Abrir_Consulta(QStringLiteral("SELECT * FROM TABEMPRESA"), dm.CdsAux2);
        ASSERT_FALSE(dm.CdsAux2.IsEmpty());
    });
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c, s);
}

} // namespace DemonstracoesGoldenTest2018_
