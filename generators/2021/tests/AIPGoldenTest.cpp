// The 2021 program-inclusion files that differ from 2022's against their
// golden files: the base month of fixtures/AM/base.sql plus each case's
// rows, the year's writer run with the year's clock, the file compared byte
// for byte and the log rows as text. The files alike are proven in
// generators/anos.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace AIPGoldenTest2021_ {

const TCasoMes kCasos[] = {
    // The programs of the laws in force from March: included, of the plan
    // under an alteration law whose decree makes the credit of kind 2 (no
    // law sent), altered; those of April, of another module or of March of
    // another year left out.
    {"AIP", "INCPRO", "leis_do_mes", "03"},
    // No law in force from May: the record 99.
    {"AIP", "INCPRO", "mes_sem_leis", "05"},
    // The units registered in March through a ficha, a commitment's former
    // unit, a cost centre (seven-character code, no name: logged) and a
    // contract, every line ending in 2; one registered in April left out.
    {"AIP", "IUOC", "unidades_do_mes", "03"},
};

struct ArquivosAIP2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosAIP2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AIP, ArquivosAIP2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace AIPGoldenTest2021_
