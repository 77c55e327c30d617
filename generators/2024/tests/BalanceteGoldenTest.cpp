// The 2024 trial-balance package: the identification file against its golden
// files (FUNDOS and CONSID are the other years' files, generators/anos).
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace BalanceteGoldenTest_ {

const TCasoMes kCasos[] = {
    // The city hall without CNPJ: the line with zeros and the error, whose
    // advice ends with a full stop.
    {"BALANCETE", "IDE", "sem_cnpj_municipio", "05"},
    // The chamber's closing month: the city hall's CNPJ, month 13.
    {"BALANCETE", "IDE", "camara_encerramento", "13", 2, "01"},
};

struct ArquivosBalancete2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosBalancete2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, ExecucaoAno::Executa(Ano2024::kAno, c));
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, ArquivosBalancete2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace BalanceteGoldenTest_
