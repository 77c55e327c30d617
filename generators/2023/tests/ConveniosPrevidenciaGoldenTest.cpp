// The 2023 monthly files CONSOR, CONV, CONGE and DIPR against their golden
// files: the base month of fixtures/AM/base.sql plus each case's rows, the
// year's writer run with the year's clock, the file compared byte for byte
// and the log rows as text. The rest of them are the other years' files
// (generators/anos).
#include "generators/2023/tests/Ano2023.h"
#include "generators/2023/tests/ModuloComFornecedores.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ConveniosPrevidenciaGoldenTest2023_ {

const TCasoMes kCasos[] = {
    // December's balances per consortium and source: what the
    // accountability's details received less what their lines paid; a
    // consortium registered without its contract yet.
    {"AM", "CONSOR", "dezembro", "12"},
    // May's transfers: the apportionment line's payment of the month, none
    // of the contract's commitment on a line of modality 72.
    {"AM", "CONSOR", "outra_modalidade", "05"},
    // The agreements of May with their grantors and amendments, the
    // updated value the amendment's own or else the agreement's.
    {"AM", "CONV", "maio", "05"},
    // The agreements granted in May with their amendments, the instalments
    // paid with the beneficiary's default account, the renderings of
    // accounts of May (also last exercise's database's) and the measures
    // started in May, each with its checks.
    {.pacote = "AM", .arquivo = "CONGE", .caso = "maio", .mes = "05", .anterior = "maio_2022.sql"},
    // Neither a granted agreement of the city hall nor last exercise's
    // database: "99;" alone.
    {"AM", "CONGE", "sem_convenio", "05"},
    // The pension fund's statement of May: record 40 with the statement's
    // code, the month as typed and the description of any kind; a statement
    // and its details saved without their code.
    {"AM", "DIPR", "maio", "05", 3, "05"},
    {"AM", "DIPR", "sem_codigo", "05", 3, "05"},
};

struct ArquivosConveniosPrevidencia2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosConveniosPrevidencia2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosConveniosPrevidencia2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

struct Pessoas {
    TCasoMes caso;
    QStringList esperadas;
};

struct PessoasDosConvenios2023 : ::testing::TestWithParam<Pessoas> {};

// The persons each agreements file leaves for the persons file, each once:
// the grantors of the agreements received that it writes; the sponsor (an
// agreement without one leaves an empty code), the beneficiary and the
// account holder of the agreements granted.
TEST_P(PessoasDosConvenios2023, TheirPersonsGoToTheSubmissionsPersons)
{
    EXPECT_EQ(Ano2023::Fornecedores_Do_Caso(GetParam().caso), GetParam().esperadas);
}

INSTANTIATE_TEST_SUITE_P(
    AM, PessoasDosConvenios2023,
    ::testing::Values(Pessoas{{"AM", "CONV", "maio", "05"}, {QStringLiteral("50"), QStringLiteral("51")}},
                      Pessoas{{.pacote = "AM", .arquivo = "CONGE", .caso = "maio", .mes = "05",
                               .anterior = "maio_2022.sql"},
                              {QStringLiteral("61"), QStringLiteral("60"), QString(), QStringLiteral("64"),
                               QStringLiteral("65")}}),
    [](const auto& info) { return std::string(info.param.caso.arquivo); });

} // namespace ConveniosPrevidenciaGoldenTest2023_
