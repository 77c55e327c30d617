// The 2024 procurement files of the monthly package REGLIC, RESPLIC and PARTLIC
// against their golden files: the base month of fixtures/AM/base.sql plus
// each case's rows, the year's writer run with the year's clock, the file
// compared byte for byte and the log rows as text.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace LicitacaoInicioGoldenTest_ {

const TCasoMes kCasos[] = {
    // Only ratified processes that no adhesion brought, one line per
    // distinct decree, nothing of the art. 20 norm; the chamber's "99;".
    {"AM", "REGLIC", "decretos", "05"},
    {"AM", "REGLIC", "camara", "05", 2, "01"},
    // Every type required, 06 and 07 too, type 10 of works only, the body
    // of an earlier ratification year, the auctioneer and member checks.
    {"AM", "RESPLIC", "responsaveis", "05"},
    // A process of the month whose rows all stay out: "99;" all the same.
    {"AM", "RESPLIC", "so_tipo_10", "05"},
    // Ratified in the month, sent to the court or rectified in it; a
    // three-digit body cut to two, an empty body "00"; nothing of the month.
    {"AM", "PARTLIC", "participantes", "05"},
    {"AM", "PARTLIC", "sem_processos", "05"},
};

struct ArquivosLicitacaoInicio2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosLicitacaoInicio2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosLicitacaoInicio2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace LicitacaoInicioGoldenTest_
