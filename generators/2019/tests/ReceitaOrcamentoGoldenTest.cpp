// The 2019 revenue and budget-alteration files PAREC, REC, ARC, LAO and AOC
// against their golden files: a month of two deductions of one nature with
// their own sources, collections by nature alone with the documents of this
// year's agreement natures, reversals and the corrections of an entity of
// code 0 without their checks, laws whose articles are not checked, and the
// decrees' origins of resources of this year.
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ReceitaOrcamentoGoldenTest2019_ {

const TCasoMes kCasos[] = {
    // Two deductions of one nature and kind under two identifiers, each
    // with its own source; a nature raised and lowered.
    {"AM", "PAREC", "duas_deducoes", "05"},
    // The regularized, the amended and the plain collections of a nature in
    // one line; two deductions of one nature, each with its own source; the
    // pension fund's contributor; the agreement of a nature of the sixteen
    // prefixes on source 123, none asked of 1718113.
    {"AM", "REC", "receitas_do_mes", "05"},
    {"AM", "REC", "sem_receita", "05"},
    // Two deductions of one nature, each record 10 followed by its own
    // source only.
    {"AM", "REC", "duas_deducoes", "05"},
    // The contributor's and the agreement's checks of the reversals, under
    // this year's advice; the empty corrections of an entity of code 0, not
    // logged.
    {"AM", "ARC", "documentos", "05"},
    {"AM", "ARC", "entidade_zero", "05"},
    {"AM", "LAO", "leis_do_mes", "05"},
    {"AM", "AOC", "origens", "05"},
};

struct ArquivosReceitaOrcamento2019 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosReceitaOrcamento2019, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2019::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2019::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosReceitaOrcamento2019, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ReceitaOrcamentoGoldenTest2019_
