// The 2018 fleet file against its golden files: the month of
// fixtures/AM/base.sql plus each case's rows, the year's writer, the file
// byte for byte and its log rows. The cases show what the 2018 layout writes
// otherwise than 2019's; what the years write alike is proven in the
// cross-year test.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace FrotaGoldenTest2018_ {

const TCasoMes kCasos[] = {
    // 2019's May a year earlier: the registrations and write-offs of the
    // entity alone, the machine registered in July and used in May stamped
    // and sent; neither the units nor the expenses' quantities and kinds
    // checked; a reading's fraction left out; the advice names GAVRO.
    {.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6},
    // A cost centre without unit gives none, logged in records 10 and 20;
    // a write-off of another kind than 99 without its description.
    {"AM", "CVC", "centro_sem_unidade", "05"},
    // The owners' documents by the situation found among "02, 03" and the
    // supplier's tax number; purchases in the later of their month and
    // their commitment's, a reinforcement dated by itself, a stock issue and
    // a commitment without number sent without commitment numbers.
    {.pacote = "AM", .arquivo = "CVC", .caso = "donos_e_compras", .mes = "05", .tamanhoEmp = 6},
    // January's previous reading is the car's initial one.
    {"AM", "CVC", "janeiro", "01"},
    {"AM", "CVC", "sem_frota", "05"},
};

struct ArquivosFrota2018 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosFrota2018, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c, ExecucaoAno::Executa(Ano2018::kAno, c));
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosFrota2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// A run of the log only writes nothing to the database: the machine
// registered in July and used in May is not stamped into May, yet read as
// stamped, so its record 10 is checked as in a full run, which stamps and
// reports it.
TEST(FrotaSoLog2018, ALogOnlyRunStampsNoRegistration)
{
    const TCasoMes maio{.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6};
    const ExecucaoAno::TSaida soLog = ExecucaoAno::Executa(Ano2018::kAno, Ano2018::kAno, maio, {}, nullptr,
                                                           [](TModuloGerador& dm) { dm.Apenas_Log = true; });
    const QString log = QString::fromUtf8(soLog.log);
    EXPECT_TRUE(log.contains(QStringLiteral("VEÍCULO RST2B34"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("TIPO DE BAIXA"))) << log.toStdString();
    const ExecucaoAno::TSaida completa = ExecucaoAno::Executa(Ano2018::kAno, maio);
    EXPECT_TRUE(QString::fromUtf8(completa.log).contains(QStringLiteral("VEÍCULO RST2B34")));
}

} // namespace FrotaGoldenTest2018_
