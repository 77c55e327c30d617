// The 2023 vehicles file against its golden files: May's registrations
// with their units, expenses, school route and write-offs, a registration
// of July used in May (stamped as sent in May), and an empty month.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace FrotaGoldenTest2023_ {

const TCasoMes kCasos[] = {
    {.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6},
    // The entity's fleet only: the chamber's registration and write-off of
    // May stay out; expenses without readings.
    {.pacote = "AM", .arquivo = "CVC", .caso = "frota_da_entidade", .mes = "05", .tamanhoEmp = 6},
    {"AM", "CVC", "sem_frota", "05"},
    // A purchase of a commitment of May paid in April with no plate: logged,
    // no line.
    {.pacote = "AM", .arquivo = "CVC", .caso = "compra_sem_placa", .mes = "05", .tamanhoEmp = 6},
};

struct Frota2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Frota2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, Frota2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// A run of the log only writes nothing to the database: the machine
// registered in July and used in May is not stamped into May, yet read as
// stamped, so its record 10 (and the missing make it logs) is checked as in
// a full run; the rest of the file as always.
TEST(FrotaSoLog2023, ALogOnlyRunStampsNoRegistration)
{
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(
        Ano2023::kAno, Ano2023::kAno, {.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6},
        {}, nullptr, [](TModuloGerador& dm) { dm.Apenas_Log = true; });
    const QString log = QString::fromUtf8(s.log);
    EXPECT_TRUE(log.contains(QStringLiteral("VEÍCULO RST2B34"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("(10) CÓDIGO DA UNIDADE | É POSSÍVEL QUE A UNIDADE 02003")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("(20) TIPO DO GASTO"))) << log.toStdString();
}

} // namespace FrotaGoldenTest2023_
