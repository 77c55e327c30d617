// The 2019 program-inclusion files that differ from 2020's against their
// golden files: the base month of fixtures/AM/base.sql plus each case's
// rows, the year's writer run with the year's clock, the file compared byte
// for byte and the log rows as text. The files alike are proven in
// generators/anos.
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace PlanejamentoGoldenTest2019_ {

const TCasoMes kCasos[] = {
    // Every inclusion of the entity in March's run, each action's unit of
    // measure in the court's 15 characters: seven whole, sixteen cut.
    {"AIP", "INCAMP", "unidade_quinze", "03"},
};

struct ArquivosPlanejamento2019 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosPlanejamento2019, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2019::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2019::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(Planejamento, ArquivosPlanejamento2019, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace PlanejamentoGoldenTest2019_
