// The 2024 accounting statements against their golden files: the base month
// of fixtures/AM/base.sql plus each case's sheets, December's run of the kind
// chosen. This year ends a statement's last line, and its identification's,
// without CR LF and logs no sheet it does not find, only a statement without
// any of the run's kind; BP sends the sources of three digits with the former
// source.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace DemonstracoesGoldenTest2024_ {

constexpr TCasoMes Caso(const char* arquivo, const char* caso, const char* tipo = "CONSOLIDADO")
{
    return {.pacote = "DCASP", .arquivo = arquivo, .caso = caso, .mes = "12", .tipoDCASP = tipo};
}

const TCasoMes kCasos[] = {
    // The chamber's isolated statements: one record, the file's last line.
    {.pacote = "DCASP", .arquivo = "IDE", .caso = "isolado_camara", .mes = "12", .entidade = 2, .tipoOrgao = "01",
     .tipoDCASP = "ISOLADO"},
    // Every record type, rows stored out of order, other kinds and years
    // left out: the last line is record 50's.
    Caso("BO", "completo"),
    // Receipts that do not add up to their total: logged, written.
    Caso("BF", "soma_inconsistente"),
    // The assets' total; each surplus row with its sources again, a zero one
    // left out, a former source "0" sent empty.
    Caso("BP", "fontes_do_superavit"),
    // The assets in the year's order: the biological ones before those kept
    // for sale; the surplus's sheet missing, the last line keeps its end.
    Caso("BP", "ativo_biologico"),
    // The result's sheet missing: the last line written keeps its end.
    Caso("DVP", "isolado_sem_registro_30", "ISOLADO"),
    // No sheet at all: an empty file and a warning.
    Caso("DFC", "sem_planilhas"),
    // Only the consolidated sheets in an isolated run: the same.
    Caso("BP", "isolado_so_consolidado", "ISOLADO"),
};

struct Demonstracoes2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Demonstracoes2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(DCASP, Demonstracoes2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace DemonstracoesGoldenTest2024_
