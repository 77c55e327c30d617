// The procurement ratification file of 2025 against its golden files: the
// base month of fixtures/AM/base.sql plus each case's rows, the writer run as
// a run of May 2025 runs it for submission 1, the file compared byte for
// byte and its log rows as text.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace HomolicGoldenTest_ {

struct HomolicGolden : ::testing::TestWithParam<TCasoMes> {};

TEST_P(HomolicGolden, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2025::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(EDITAL, HomolicGolden,
                         ::testing::Values(
                             // A reverse auction by item (10, 50, 60) and a
                             // works process priced globally (40, 50), one
                             // item of each won by a foreign supplier.
                             TCasoMes{"EDITAL", "HOMOLIC", "homologacao", "05"},
                             // Discounts (20) of suppliers without a document
                             // type or a document, a reserved-quota item at
                             // two prices, a process without a court number.
                             TCasoMes{"EDITAL", "HOMOLIC", "verificacoes", "05"},
                             // An entity row of code 0: the reserved record
                             // 30, empty and logged.
                             TCasoMes{"EDITAL", "HOMOLIC", "registro_30", "05"}),
                         [](const auto& info) { return std::string(info.param.caso); });

// The reserved record 30 of an entity row of code 0 with the entity's body
// and unit responsible for procurements as the window binds them (07,
// 07001): record 30 has no process, so no exercise, and takes the entity's;
// a consortium's body is its court code and the unit moves to the
// consortium's field, in record 30 as in the others.
struct TCasoEntidade {
    TCasoMes caso;
    bool consorcio;
};

struct HomolicEntidade : ::testing::TestWithParam<TCasoEntidade> {};

TEST_P(HomolicEntidade, Registro30TakesTheEntitysBodyAndUnit)
{
    const TCasoEntidade& c = GetParam();
    const ExecucaoAno::TSaida s =
        ExecucaoAno::Executa(Ano2025::kAno, Ano2025::kAno, c.caso, {}, nullptr, [&c](TModuloGerador& dm) {
            dm.CodOrgao_Resplic = QStringLiteral("07");
            dm.CodUnid_Resplic = QStringLiteral("07001");
            if (c.consorcio)
                dm.codMunicipio = QStringLiteral("99999");
        });
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c.caso, s);
}

INSTANTIATE_TEST_SUITE_P(EDITAL, HomolicEntidade,
                         ::testing::Values(TCasoEntidade{{"EDITAL", "HOMOLIC", "registro_30_entidade", "05"}, false},
                                           TCasoEntidade{{"EDITAL", "HOMOLIC", "registro_30_consorcio", "05"}, true}),
                         [](const auto& info) { return std::string(info.param.caso.caso); });

} // namespace HomolicGoldenTest_
