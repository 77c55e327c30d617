// The 2024 opening file ABERLIC against its golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with the
// year's clock, the file compared byte for byte and the log rows as text;
// and the products it reports, for the items file.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace AberturaGoldenTest_ {

const TCasoMes kCasos[] = {
    // A process rectified in the month without its kind, works without
    // contract, a batch and no allocation; one ratified in the month with a
    // receipt date and a quote of June, an allocation and an item without
    // one; a rectification dated before the ratification left out.
    {"AM", "ABERLIC", "abertura", "05"},
    // Ratified earlier and sent to the court in the month, rectified after
    // its latest notice only: one record 10, a rectification; rectified in
    // the month of ratification, a public call without body whose second
    // contract has the regime, a newspaper only: one record 10.
    {"AM", "ABERLIC", "retificacoes", "05"},
    // January: a rectification of a December ratification is a first
    // registration (months compared without years); a process of December
    // without body takes last exercise's, its documents expected next year
    // logged.
    {.pacote = "AM", .arquivo = "ABERLIC", .caso = "janeiro", .mes = "01", .anterior = "janeiro_2023.sql"},
    // An auction: the quote's price as item value, no budget resources.
    {"AM", "ABERLIC", "leilao", "05"},
    // Nothing of the month: "99;".
    {"AM", "ABERLIC", "sem_processos", "05"},
};

struct Abertura2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Abertura2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, Abertura2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

QStringList g_itens;

class ModuloComItens : public TModuloTeste {
public:
    explicit ModuloComItens(std::unique_ptr<TdmGERA2024> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes&) override
    {
        m_dm->Escrever_Arquivo(TdmGERA2024::tAM, QStringLiteral("ABERLIC"));
        g_itens = m_dm->listaItensRemessa;
        return true;
    }

private:
    std::unique_ptr<TdmGERA2024> m_dm;
};

std::unique_ptr<TModuloTeste> CriaComItens(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                           const QString& saida)
{
    return std::make_unique<ModuloComItens>(Ano2024::Modulo(g, c, exercicio, saida));
}

// The product of every record 12, 13 and 14 written, in the file's order.
TEST(ItensDaAbertura2024, ReportedProductsGoToTheItemsFile)
{
    const TAnoTeste comItens{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora, &CriaComItens};
    g_itens.clear();
    ExecucaoAno::Executa(comItens, Ano2024::kAno, {"AM", "ABERLIC", "abertura", "05"});
    EXPECT_EQ(g_itens, (QStringList{QStringLiteral("002.0001"), QStringLiteral("002.0001"),
                                    QStringLiteral("001.0001"), QStringLiteral("001.0001")}));
}

} // namespace AberturaGoldenTest_
