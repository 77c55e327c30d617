// The 2018 program-inclusion files of the year's own against their golden
// files: the programs of the month's laws without a record type, the
// included actions with their goals line by line, the units registered in
// the month with the entity's fund, and the months without any (the
// empty-file record). IDE and CONSID are proven alike in generators/anos.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace InclusaoProgramasGoldenTest2018_ {

const TCasoMes kCasos[] = {
    // A program included and altered written twice, one altered twice
    // with its goals counted once; the laws of April, of another module and
    // of March of the year before left out.
    {"AIP", "INCPRO", "leis_do_mes", "03"},
    {"AIP", "INCPRO", "mes_sem_leis", "05"},
    // A second client base in the database: the exercise is the run's.
    {"AIP", "INCPRO", "dois_cadcli", "03", 1, "02", 1},
    // Two lines of one action's goals in one unit, each with its own
    // values; "UNIDADE" as "UN"; an action of an April law sent in March.
    {"AIP", "INCAMP", "linha_por_linha", "03"},
    {"AIP", "INCAMP", "sem_inclusoes", "03"},
    // A program's objective longer than the purpose's 500 characters is cut,
    // not refused by the database.
    {"AIP", "INCAMP", "objetivo_longo", "03"},
    // The units of the appropriations registered in March, the fund of
    // bodies 2, 1, 9 and 5; a name of blanks logged.
    {"AIP", "IUOC", "unidades_do_mes", "03"},
    {"AIP", "IUOC", "mes_sem_unidades", "05"},
    // A body code that is no number writes the unit, as body and fund 00.
    {"AIP", "IUOC", "orgao_sem_numero", "03"},
};

struct ArquivosInclusao2018 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosInclusao2018, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2018::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AIP, ArquivosInclusao2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace InclusaoProgramasGoldenTest2018_
