// The 2022 monthly files IDE and ORGAO against their golden files: the base
// month of fixtures/AM/base.sql plus each case's rows, the year's writer run
// with the year's clock, the file compared byte for byte and the log rows
// as text.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace AMInicioGoldenTest2022_ {

const TCasoMes kCasos[] = {
    // The city hall's CNPJ also in the chamber's run; none at all, the
    // entity's name in the advice; one line per client base.
    {"AM", "IDE", "camara", "05", 2, "01"},
    {"AM", "IDE", "sem_cnpj_prefeitura", "05"},
    {"AM", "IDE", "dois_cadcli", "05"},
    // The identity cards and their issuers, a missing e-mail, a position
    // in CP1252's own characters, the supplier found by the CPF as typed, a
    // person without end of term left out, no telephone anywhere; no
    // advisory declared; nobody in force; the chamber without advisory or
    // persons.
    {"AM", "ORGAO", "responsaveis", "05"},
    {"AM", "ORGAO", "assessoria_nao_declarada", "05"},
    {"AM", "ORGAO", "sem_data_fim", "05"},
    {"AM", "ORGAO", "camara", "05", 2, "01"},
};

struct ArquivosAMInicio2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosAMInicio2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosAMInicio2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace AMInicioGoldenTest2022_
