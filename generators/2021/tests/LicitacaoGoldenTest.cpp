// The 2021 procurement files of the monthly package against their golden
// files: the base month of fixtures/AM/base.sql plus each case's rows, the
// year's writer run with the year's clock, the file compared byte for byte
// and the log rows as text.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace LicitacaoGoldenTest2021_ {

const TCasoMes kCasos[] = {
    // A reverse auction by batch and an invitation for works by item whose
    // item has a batch: the batches of the first only; one opening for two
    // contracts of different regimes; the first medium's warnings; every
    // detail without allocation logged, accepted or not.
    {"AM", "ABERLIC", "lotes", "05"},
    // A price registration by reverse auction ratified in May: its court
    // number cut to 12 characters, a type 10 left out, the contracting agent
    // sent as a member.
    {"AM", "RESPLIC", "pregao", "05"},
    // Two processes: each supplier sent for the process of its accepted
    // result only; a company accepted in second place sent without the
    // winner's checks but with its partners'.
    {"AM", "HABLIC", "processo_da_habilitacao", "05"},
};

struct ArquivosLicitacao2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosLicitacao2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosLicitacao2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace LicitacaoGoldenTest2021_
