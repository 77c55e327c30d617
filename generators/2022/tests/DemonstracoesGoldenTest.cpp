// The 2022 accounting statements against their golden files: the base month
// of fixtures/AM/base.sql plus each case's sheets, December's run of the kind
// chosen. This year ends a statement's last line, and its identification's,
// without CR LF; its payables without cash are those of 2012 to 2019,
// by their source of three digits; its budget balance copies every phase of record 20 and its
// financial balance checks no total.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace DemonstracoesGoldenTest2022_ {

constexpr TCasoMes Caso(const char* arquivo, const char* caso, const char* tipo = "CONSOLIDADO",
                        const char* anterior = nullptr)
{
    return {.pacote = "DCASP", .arquivo = arquivo, .caso = caso, .mes = "12", .anterior = anterior,
            .tipoDCASP = tipo};
}

const TCasoMes kCasos[] = {
    // A second client base in the database: the run's base's record only,
    // kind 2, the file's last line without its end.
    {.pacote = "DCASP", .arquivo = "IDE", .caso = "dois_cadcli", .mes = "12", .base = 1, .tipoDCASP = "CONSOLIDADO"},
    // The isolated kind 1 of a city hall without CNPJ: zeros, and the log
    // with the accounts module's advice.
    Caso("IDE", "isolado_sem_cnpj", "ISOLADO"),
    // Every record type, rows stored out of order and written by phase,
    // record 20 of every phase with its own columns, other kinds and years
    // left out: the last line is 50's.
    Caso("BO", "completo"),
    // Rows that do not add up to their total and a row of zeros: all written,
    // nothing logged.
    Caso("BF", "sem_conferencia"),
    // The totals worked out; each surplus row with its sources: checked, a
    // source of no court logged with its journal entries and still sent, a
    // zero row of 231 and a source below 100 left out, the seven digits
    // kept or converted; the last source sent: no line end.
    Caso("BP", "fontes"),
    // A record-10 sheet without the biological assets: the message, and an
    // empty file.
    Caso("BP", "balanco_antigo"),
    // A source of seven digits in the sources' sheet: logged as no source of
    // the year, the journal searched for it whole.
    Caso("BP", "fonte_sete_digitos"),
    // The surplus without a sources' sheet: its line is the file's last and
    // keeps its end.
    Caso("BP", "sem_registro_71"),
    // Three record types, one typed 5 written 05, 100 and 110 of three.
    Caso("DFC", "tres_registros"),
    // The result's sheet of the isolated kind missing: the last line keeps
    // its end, nothing logged.
    Caso("DVP", "isolado_sem_registro_30", "ISOLADO"),
    // The payables paid without cash availability: matched and numbered,
    // left out (also for their year), no inscription, no previous database,
    // an isolated run.
    Caso("RPSD", "consolidado", "CONSOLIDADO", "consolidado_2021.sql"),
    Caso("RPSD", "sem_iderp", "CONSOLIDADO", "sem_iderp_2021.sql"),
    Caso("RPSD", "sem_base_anterior"),
    Caso("RPSD", "isolado", "ISOLADO"),
};

struct Demonstracoes2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Demonstracoes2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

// A balance sheet refused for its old record-10 sheet still closes its empty
// file, which the package then takes like every other.
TEST(BalancoPatrimonial2022, TheRefusedSheetClosesItsEmptyFile)
{
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, Caso("BP", "balanco_antigo"));
    ASSERT_TRUE(s.existe);
    EXPECT_TRUE(s.arquivo.isEmpty());
    EXPECT_EQ(s.fechados, QStringList{QStringLiteral("BP.CSV")});
}

INSTANTIATE_TEST_SUITE_P(DCASP, Demonstracoes2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace DemonstracoesGoldenTest2022_
