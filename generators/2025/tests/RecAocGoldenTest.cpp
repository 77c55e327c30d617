// The 2025 files REC and AOC against their golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with the
// year's clock, the file compared byte for byte and the log rows as text.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace RecAocGoldenTest_ {

const TCasoMes kCasos[] = {
    // Each deduction lists only the sources of its own code, the one
    // without a code those of no code.
    {"AM", "REC", "deducoes_por_codigo", "05"},
    // The agreements' rule names the year's list of sources.
    {"AM", "REC", "documentos_obrigatorios", "05"},
    {"AM", "REC", "sem_receita", "05"},
    {"AM", "AOC", "suplementacao", "05"},
    // Two laws of the decree's number and date: number and kind of one.
    {"AM", "AOC", "lei_em_duas_linhas", "05"},
    // A decree registered three times with two publications and none: one
    // decree, its earliest publication sent.
    {"AM", "AOC", "decreto_duas_publicacoes", "05"},
    // Sent with its law of no number; the kind of alteration of a law not
    // found is written; a contract named by its number only is named.
    {"AM", "AOC", "decreto_tipo_80", "05"},
    {"AM", "AOC", "operacao_credito_sem_lei", "05"},
    // A reopened credit's origin is the surplus in record 13 as in its
    // credit added, which is sent under it.
    {"AM", "AOC", "credito_reaberto", "05"},
    {"AM", "AOC", "camara", "05", 2},
};

struct ArquivosRecAoc2025 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosRecAoc2025, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2025::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosRecAoc2025, ::testing::ValuesIn(kCasos), [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace RecAocGoldenTest_
