// The 2022 procurement-notice package against its golden files: the
// tenders' and the waivers' summaries with its works records and documents, and a month whose
// waivers all travel in another submission.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace EditalGoldenTest2022_ {

const char* const kLink = "https://abadia.mg.gov.br/licitacoes";

const TCasoMes kCasos[] = {
    // Works with two works, one of two budget functions, and three
    // addresses, one of a short latitude; goods rectified before the first
    // of two notices, that one in a regional paper.
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "obras", .mes = "05", .linkEdital = kLink},
    // Without link: a non-competition of works with two budget functions, a
    // revoked waiver by public call and a rectified one without its term;
    // the works waivers left out.
    {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "dispensas", .mes = "05"},
    // The month's only waiver belongs to submission 2: submission 1 sends
    // the empty file.
    {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "outra_remessa", .mes = "05"},
};

struct Edital2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Edital2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(EDITAL, Edital2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace EditalGoldenTest2022_
