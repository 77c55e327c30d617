// The 2023 accounting statements against their golden files: the base month
// of fixtures/AM/base.sql plus each case's sheets, December's run of the kind
// chosen. This year ends a statement's last line, and its identification's,
// without CR LF, logs no sheet it does not find, only a statement without
// any of the run's kind and year; its financial balance logs the difference
// of an inconsistent row; its payables without cash are found by their
// former source of three digits.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace DemonstracoesGoldenTest2023_ {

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
    // The isolated kind 1 of a city hall without CNPJ, logged with the
    // year's advice.
    Caso("IDE", "isolado_sem_cnpj", "ISOLADO"),
    // Every record type, rows stored out of order, other kinds and years
    // left out, record 20 of phases 2 and 3 only: the last line is 50's.
    Caso("BO", "completo"),
    // Only another year's sheets: an empty file and a warning.
    Caso("BO", "so_de_2022"),
    // Rows that do not add up to their total: logged with the difference,
    // written; a row of zeros is not.
    Caso("BF", "inconsistentes"),
    // The totals worked out; each surplus row with its sources, a zero one
    // left out, a source of four digits to seven; the last source zero: the
    // last line keeps its end.
    Caso("BP", "fontes"),
    // The sources stored without a surplus sheet: no record 71, the file
    // ends with record 60 and its line end; the assets' own total column is
    // not what record 10 sends.
    Caso("BP", "sem_registro_70"),
    // Three record types, one typed 5 written 05, 100 and 110 of three.
    Caso("DFC", "tres_registros"),
    // The result's sheet of the isolated kind missing: the last line keeps
    // its end, nothing logged.
    Caso("DVP", "isolado_sem_registro_30", "ISOLADO"),
    // The payables paid without cash availability: matched and numbered,
    // left out, no inscription, no previous database, an isolated run.
    Caso("RPSD", "consolidado", "CONSOLIDADO", "consolidado_2022.sql"),
    Caso("RPSD", "sem_iderp", "CONSOLIDADO", "sem_iderp_2022.sql"),
    Caso("RPSD", "sem_base_anterior"),
    Caso("RPSD", "isolado", "ISOLADO"),
};

struct Demonstracoes2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Demonstracoes2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(DCASP, Demonstracoes2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace DemonstracoesGoldenTest2023_
