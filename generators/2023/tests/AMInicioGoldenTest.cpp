// The 2023 monthly files IDE, ORGAO, REC and AOC against their golden files: the
// base month of fixtures/AM/base.sql plus each case's rows, the year's
// writer run with the year's clock, the file compared byte for byte and the
// log rows as text. PAREC, ARC, LAO and the rest of REC are the other
// years' files (generators/anos).
#include "generators/2023/tests/Ano2023.h"
#include "generators/2023/tests/ModuloComFornecedores.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <QStringList>
#include <memory>
#include <gtest/gtest.h>

namespace AMInicioGoldenTest2023_ {

const TCasoMes kCasos[] = {
    // The city hall's CNPJ also in the chamber's run; none at all, named
    // after the run's entity; one line per client base.
    {"AM", "IDE", "camara", "05", 2, "01"},
    {"AM", "IDE", "sem_cnpj_prefeitura", "05"},
    {"AM", "IDE", "dois_cadcli", "05"},
    // The identity cards and their issuers, a missing telephone and
    // e-mail, a position in CP1252's own characters, the supplier found by
    // the CPF as typed, a person without end of term left out; no advisory
    // declared; nobody in force; the chamber without advisory or persons.
    {"AM", "ORGAO", "responsaveis", "05"},
    {"AM", "ORGAO", "assessoria_nao_declarada", "05"},
    {"AM", "ORGAO", "sem_data_fim", "05"},
    {"AM", "ORGAO", "camara", "05", 2, "01"},
    // The documents a revenue's detail must carry, the agreements' rule
    // told with the year's own list of sources.
    {"AM", "REC", "documentos_obrigatorios", "05"},
    // No publication in record 10, the reserve's reduction in two equal
    // parts counts whole; a reopened credit's credits added go under the
    // surplus; a decree of type 04 whose law is an LDO has its record 12
    // without a law; a decree of law 0 whose laws of its date are one
    // without a number and "S/N", a text without digits: no law is found,
    // the "(12)" row and empty law number and type; the chamber's "99;".
    {"AM", "AOC", "suplementacao", "05"},
    {"AM", "AOC", "credito_reaberto", "05"},
    {"AM", "AOC", "decreto_sem_lei", "05"},
    {"AM", "AOC", "lei_sem_numero", "05"},
    {"AM", "AOC", "camara", "05", 2, "01"},
};

struct ArquivosAMInicio2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosAMInicio2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosAMInicio2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// No municipality code in the window and no date on the computer: each is
// logged, naming the run's entity, and the line is still written.
TEST(IdentificacaoMensal2023, MissingMunicipalityCodeAndDateAreLoggedAndTheLineIsWritten)
{
    const TCasoMes c{"AM", "IDE", "sem_municipio_e_data", "05"};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, Ano2023::kAno, c, {}, nullptr,
                                                       [](TModuloGerador& dm) {
                                                           dm.CodMunENT.clear();
                                                           dm.DataATU.clear();
                                                       });
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

QStringList g_fornecedores;

std::unique_ptr<TModuloTeste> CriaComLista(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                           const QString& saida)
{
    return std::make_unique<Ano2023::ModuloComFornecedores>(Ano2023::Modulo(g, c, exercicio, saida), g_fornecedores);
}

const TAnoTeste kAnoComLista{Ano2023::kAno.ano, Ano2023::kAno.pasta, Ano2023::kAno.agora, &CriaComLista};

struct Fornecedores {
    TCasoMes caso;
    QStringList esperados;
};

struct FornecedoresDoOrgao2023 : ::testing::TestWithParam<Fornecedores> {};

// The advisory's supplier code, also the empty one of an entity without an
// advisory, once.
TEST_P(FornecedoresDoOrgao2023, TheAdvisorysSupplierGoesToTheSubmissionsPersons)
{
    EXPECT_EQ(Ano2023::Fornecedores_Do_Caso(GetParam().caso), GetParam().esperados);
}

INSTANTIATE_TEST_SUITE_P(AM, FornecedoresDoOrgao2023,
                         ::testing::Values(Fornecedores{{"AM", "ORGAO", "responsaveis", "05"}, {QStringLiteral("20")}},
                                           Fornecedores{{"AM", "ORGAO", "camara", "05", 2, "01"}, {QString()}}),
                         [](const auto& info) { return std::string(info.param.caso.caso); });

} // namespace AMInicioGoldenTest2023_
