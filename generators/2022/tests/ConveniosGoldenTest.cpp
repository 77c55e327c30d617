// The 2022 agreement files (CONV, received; CONGE, granted) against their
// golden files: the base month of fixtures/AM/base.sql plus each case's
// rows, the year's writer run with the year's clock, the file compared byte
// for byte and the log rows as text.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ModuloComListas.h"

#include <gtest/gtest.h>

namespace ConveniosGoldenTest2022_ {

const TCasoMes kCasos[] = {
    // The agreements received in May with their grantors (by the grantor
    // code) and amendments, the source of three digits the agreement's own,
    // the updated value the amendment's own or else the agreement's, the
    // counterpart the agreement's alone; their checks.
    {"AM", "CONV", "maio", "05"},
    // December: the forecasts of the agreements' sources split by agreement,
    // the deductions of the city hall's lines only.
    {"AM", "CONV", "dezembro", "12"},
    // A line of the first revenue's origin in a second source: the
    // deduction of the first source's line stays in that source.
    {"AM", "CONV", "dezembro_duas_fontes", "12"},
    // An amendment of May of an agreement sent in April, without a value
    // or a counterpart of its own: the agreement's.
    {"AM", "CONV", "aditivo_sem_valor", "05"},
    // No agreement received: "99;" alone.
    {"AM", "CONV", "sem_convenio", "05"},
    // The agreements granted in May with their amendments (each sending the
    // agreement's own counterpart, not the amendments' added), the
    // instalments paid with the beneficiary's default account, the
    // renderings of accounts of May (also last exercise's database's) and
    // the measures started in May, each with its checks.
    {.pacote = "AM", .arquivo = "CONGE", .caso = "maio", .mes = "05", .anterior = "maio_2021.sql"},
    // Neither a granted agreement of the city hall nor last exercise's
    // database: "99;" alone.
    {"AM", "CONGE", "sem_convenio", "05"},
};

struct ArquivosConvenios2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosConvenios2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosConvenios2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

struct Pessoas {
    TCasoMes caso;
    QStringList esperadas;
};

struct PessoasDosConvenios2022 : ::testing::TestWithParam<Pessoas> {};

// The persons each agreements file leaves for the persons file, each once:
// the grantors of the agreements received that it writes (by the grantor
// code); the sponsor (an agreement without one leaves an empty code), the
// beneficiary and the account holder of the agreements granted.
TEST_P(PessoasDosConvenios2022, TheirPersonsGoToTheSubmissionsPersons)
{
    EXPECT_EQ((Fornecedores_Do_Caso<TdmGera2022, &Ano2022::Modulo>(Ano2022::kAno, GetParam().caso)),
              GetParam().esperadas);
}

INSTANTIATE_TEST_SUITE_P(
    AM, PessoasDosConvenios2022,
    ::testing::Values(Pessoas{{"AM", "CONV", "maio", "05"},
                              {QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("52")}},
                      Pessoas{{.pacote = "AM", .arquivo = "CONGE", .caso = "maio", .mes = "05",
                               .anterior = "maio_2021.sql"},
                              {QStringLiteral("61"), QStringLiteral("60"), QString(), QStringLiteral("64"),
                               QStringLiteral("65")}}),
    [](const auto& info) { return std::string(info.param.caso.arquivo); });

} // namespace ConveniosGoldenTest2022_
