// The 2024 planning-instruments files that differ from the other years'
// against their golden files: the base month of fixtures/AM/base.sql plus
// each case's rows, the year's writer run with the year's clock, the file
// compared byte for byte and the log rows as text. The files alike are
// proven in generators/anos.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace IPGoldenTest2024_ {

const TCasoMes kCasos[] = {
    // Entity types held twice log nothing.
    {"IP", "IDE", "tipo_duplicado"},
    // A consortium's and an autarchy's types, outside this year's table:
    // body type "08", nothing logged.
    {"IP", "ORGAO", "tipo_fora_da_tabela"},
    // Risks without description are sent, and amounts of a fraction of a
    // cent count as amounts.
    {"IP", "RFIS", "valores_como_gravados"},
};

struct ArquivosIP2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosIP2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(IP, ArquivosIP2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace IPGoldenTest2024_
