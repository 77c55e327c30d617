// The 2025 planning-instruments files that are this year's own against their
// golden files: the base month of fixtures/AM/base.sql plus each case's rows,
// the year's writer run with the year's clock, the file compared byte for
// byte and the log rows as text.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace IPGoldenTest_ {

const TCasoMes kCasos[] = {
    // The plan's laws with the highest alteration law of any year; each
    // value missing.
    {"IP", "LPP", "duas_leis"},
    {"IP", "LPP", "sem_lei"},
    {"IP", "LPP", "sem_data"},
    {"IP", "LPP", "sem_publicacao"},
    // The guidelines laws with the latest alteration law in force in the
    // exercise; each value missing.
    {"IP", "LDO", "lei_diretrizes"},
    {"IP", "LDO", "sem_lei"},
    {"IP", "LDO", "sem_data"},
    {"IP", "LDO", "sem_publicacao"},
    // A unit's name of blanks is given; one without any character is not.
    {"IP", "UOC", "nome_em_branco"},
    // The budget's expenditure lines renumbered, a key kept under three
    // sources; a source too short; a functional code out of pattern.
    {"IP", "DSP", "orcamento"},
    {"IP", "DSP", "fonte_invalida"},
    {"IP", "DSP", "funcional_fora_padrao"},
    // The programs of the actions in force with their resources; names and
    // objectives missing, one of blanks that is given; none at all.
    {"IP", "PRO", "programas"},
    {"IP", "PRO", "sem_nome_objetivo"},
    {"IP", "PRO", "vazio"},
    // The actions in force with the goals of every entity's rows of their
    // code; names missing and of blanks; none at all.
    {"IP", "AMP", "acoes_metas"},
    {"IP", "AMP", "sem_nome"},
    {"IP", "AMP", "vazio"},
};

struct ArquivosIP2025 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosIP2025, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2025::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(IP, ArquivosIP2025, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace IPGoldenTest_
