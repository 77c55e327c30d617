// The 2022 procurement files of the monthly package against their golden
// files: the base month of fixtures/AM/base.sql plus each case's rows, the
// year's writer run with the year's clock, the file compared byte for byte
// and the log rows as text.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace LicitacaoGoldenTest2022_ {

const TCasoMes kCasos[] = {
    // A reverse auction ratified in May: its notices, item, May quote, an
    // allocation with its amount and source of three characters, a detail
    // without allocation.
    {"AM", "ABERLIC", "abertura", "05"},
    // A price registration ratified in May with every type it needs and its
    // commission's president; a process rectified in May, ratified before,
    // left out.
    {"AM", "RESPLIC", "retificado", "05"},
    // Two winning companies, each with a single partner and its checks, and
    // a winning person; a process rectified in May, ratified before, left
    // out.
    {"AM", "HABLIC", "habilitacao", "05"},
    // Two processes: each supplier sent for the process of its accepted
    // result only, never for another it took part in; a company accepted in
    // second place sent without the winner's checks, its partners' too.
    {"AM", "HABLIC", "processo_da_habilitacao", "05"},
};

struct ArquivosLicitacao2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosLicitacao2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosLicitacao2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace LicitacaoGoldenTest2022_
