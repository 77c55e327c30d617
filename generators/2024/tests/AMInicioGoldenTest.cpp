// The 2024 monthly files IDE, ORGAO, CONSOR, REC, ARC and AOC against their golden
// files: the base month of fixtures/AM/base.sql plus each case's rows, the
// year's writer run with the year's clock, the file compared byte for byte
// and the log rows as text. PAREC, LAO and the rest of CONSOR, REC and ARC
// are the other years' files (generators/anos).
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace AMInicioGoldenTest_ {

const TCasoMes kCasos[] = {
    // The city hall's CNPJ also in the chamber's run; none at all.
    {"AM", "IDE", "camara", "05", 2, "01"},
    {"AM", "IDE", "sem_cnpj_prefeitura", "05"},
    // The identity cards and their issuers, cut and checked; a person
    // without position, telephone or supplier row.
    {"AM", "ORGAO", "responsaveis", "05"},
    // December's balances: received less paid per source, one negative; a
    // consortium registered without contract.
    {"AM", "CONSOR", "dezembro", "12"},
    // A CO code outside the year's six is sent as 0.
    {"AM", "REC", "codigos_co", "05"},
    {"AM", "ARC", "codigos_co", "05"},
    // No publication in record 10; the reserve's reduction in two equal
    // parts counts whole; a law not registered keeps its kind of
    // alteration, no incorporated entity is checked; a reopened credit goes
    // under the surplus; the chamber's "99;".
    {"AM", "AOC", "suplementacao", "05"},
    {"AM", "AOC", "operacao_credito_sem_lei", "05"},
    {"AM", "AOC", "credito_reaberto", "05"},
    {"AM", "AOC", "camara", "05", 2, "01"},
};

struct ArquivosAMInicio2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosAMInicio2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosAMInicio2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// The body file's persons of the submission, as the persons file reads them
// after the run: the module's list once its writer has run.
QStringList g_fornecedores;

class ModuloComLista : public TModuloTeste {
public:
    explicit ModuloComLista(std::unique_ptr<TdmGERA2024> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        const auto gera = TdmGERA2024::Escritor(TdmGERA2024::tAM, QString::fromLatin1(caso.arquivo));
        if (!gera)
            return false;
        ((*m_dm).*gera)();
        g_fornecedores = m_dm->listaFornRemessa;
        return true;
    }

private:
    std::unique_ptr<TdmGERA2024> m_dm;
};

std::unique_ptr<TModuloTeste> CriaComLista(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                           const QString& saida)
{
    return std::make_unique<ModuloComLista>(Ano2024::Modulo(g, c, exercicio, saida));
}

const TAnoTeste kAnoComLista{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora, &CriaComLista};

struct Fornecedores {
    TCasoMes caso;
    QStringList esperados;
};

struct FornecedoresDoOrgao2024 : ::testing::TestWithParam<Fornecedores> {};

// The advisory's supplier code, also the empty one of an entity without an
// advisory, once.
TEST_P(FornecedoresDoOrgao2024, TheAdvisorysSupplierGoesToTheSubmissionsPersons)
{
    g_fornecedores = {QStringLiteral("antes")};
    ExecucaoAno::Executa(kAnoComLista, Ano2024::kAno, GetParam().caso);
    EXPECT_EQ(g_fornecedores, GetParam().esperados);
}

INSTANTIATE_TEST_SUITE_P(AM, FornecedoresDoOrgao2024,
                         ::testing::Values(Fornecedores{{"AM", "ORGAO", "responsaveis", "05"}, {QStringLiteral("20")}},
                                           Fornecedores{{"AM", "ORGAO", "camara", "05", 2, "01"}, {QString()}}),
                         [](const auto& info) { return std::string(info.param.caso.caso); });

} // namespace AMInicioGoldenTest_
