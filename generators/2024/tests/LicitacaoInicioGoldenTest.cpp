// The 2024 procurement files of the monthly package REGLIC, RESPLIC, PARTLIC and HABLIC
// against their golden files: the base month of fixtures/AM/base.sql plus
// each case's rows, the year's writer run with the year's clock, the file
// compared byte for byte and the log rows as text.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace LicitacaoInicioGoldenTest_ {

const TCasoMes kCasos[] = {
    // Only ratified processes that no adhesion brought, one line per
    // distinct decree, nothing of the art. 20 norm; the chamber's "99;".
    {"AM", "REGLIC", "decretos", "05"},
    {"AM", "REGLIC", "camara", "05", 2, "01"},
    // Every type required, 06 and 07 too, type 10 of works only, the body
    // of an earlier ratification year, the auctioneer and member checks.
    {"AM", "RESPLIC", "responsaveis", "05"},
    // A process of the month whose rows all stay out: "99;" all the same.
    {"AM", "RESPLIC", "so_tipo_10", "05"},
    // The works of 2022 numbered 000007 in the suite as May's reverse
    // auction: each process's lines together, the auction's missing type
    // told once.
    {"AM", "RESPLIC", "mesmo_numero", "05"},
    // Ratified in the month, sent to the court or rectified in it; a
    // three-digit body cut to two, an empty body "00"; nothing of the month.
    {"AM", "PARTLIC", "participantes", "05"},
    {"AM", "PARTLIC", "sem_processos", "05"},
    // A company winner without activities, its partners and their checks;
    // its record in a process it did not win without them; a person; the
    // law 14.133 without presence and waiver; nothing of the month.
    {"AM", "HABLIC", "habilitacao", "05"},
    // The company winner alone with its activities and both partners'
    // types: no check fails.
    {"AM", "HABLIC", "habilitacao_completa", "05"},
    {"AM", "HABLIC", "sem_processos", "05"},
    // No process, but an entity row of code 0: the reserved record alone.
    {"AM", "HABLIC", "reservado", "05"},
};

struct ArquivosLicitacaoInicio2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosLicitacaoInicio2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosLicitacaoInicio2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// The persons the qualification file cited, as the persons file reads them
// after the run.
QStringList g_fornecedores;

class ModuloComLista : public TModuloTeste {
public:
    explicit ModuloComLista(std::unique_ptr<TdmGERA2024> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        if (!m_dm->Escrever_Arquivo(TdmGERA2024::tAM, QString::fromLatin1(caso.arquivo)))
            return false;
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

// Every supplier and partner written, once each, in the order first cited.
TEST(FornecedoresDaHabilitacao2024, SuppliersAndPartnersGoToTheSubmissionsPersons)
{
    const TAnoTeste comLista{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora, &CriaComLista};
    g_fornecedores.clear();
    ExecucaoAno::Executa(comLista, Ano2024::kAno, {"AM", "HABLIC", "habilitacao", "05"});
    EXPECT_EQ(g_fornecedores, (QStringList{QStringLiteral("3501"), QStringLiteral("3601"), QStringLiteral("3602"),
                                           QStringLiteral("3502")}));
}

} // namespace LicitacaoInicioGoldenTest_
