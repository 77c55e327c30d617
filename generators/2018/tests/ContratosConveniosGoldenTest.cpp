// The 2018 monthly files of agreements against their golden files, and the
// persons and products the contracts and agreements files cite: the base
// month of fixtures/AM/base.sql plus each case's rows, the year's writer run
// with the year's clock and the entity's procurement body and unit set.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <ostream>
#include <gtest/gtest.h>

namespace ContratosConveniosGoldenTest_2018_ {

struct Caso {
    TCasoMes caso;
    QStringList itens;
    QStringList pessoas;
    // Whether the case has golden files (else only its citations count).
    bool golden = true;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << ExecucaoAno::Nome_Caso(c.caso);
}

QStringList Lista(std::initializer_list<const char*> codigos)
{
    QStringList l;
    for (const char* c : codigos)
        l << QString::fromUtf8(c);
    return l;
}

const Caso kCasos[] = {
    // The month's contracts: every contract's contractor goes to the
    // persons file, none of their legal representatives.
    {{"AM", "CONTRATOS", "contratos_do_mes", "05"}, Lista({"001.001", "001.002"}), Lista({"50"}), false},
    // May's agreements received with their grantors (one abroad and one
    // without sphere, each logged; one without grantor) and amendments, each
    // value without the counterpart; the amendments alone of agreements
    // reported before the month; no agreement.
    {{"AM", "CONV", "maio", "05"}, {}, Lista({"50", "51", "52"})},
    {{"AM", "CONV", "aditivos", "05"}, {}, {}},
    {{"AM", "CONV", "sem_convenio", "05"}, {}, {}},
    // May's agreements granted with their amendments (a term of letters
    // written empty with its error): the month's instalments paid,
    // renderings of accounts and measures are not sent; the sponsor and the
    // beneficiary of each instrument go to the persons as read. The same
    // without instalments, renderings or measures; no agreement.
    {{"AM", "CONGE", "maio", "05"}, {}, Lista({"61", "60", "", "64"})},
    {{"AM", "CONGE", "instrumentos", "05"}, {}, Lista({"61", "60", "", "64"})},
    // An instrument without a beneficiary is sent with its beneficiary's
    // fields empty, each logged.
    {{"AM", "CONGE", "sem_beneficiario", "05"}, {}, Lista({"61", "60", ""})},
    {{"AM", "CONGE", "sem_convenio", "05"}, {}, {}},
};

QStringList g_itens, g_pessoas;

class ModuloComListas : public TModuloTeste {
public:
    explicit ModuloComListas(std::unique_ptr<TdmGera2018> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        if (!m_dm->Escrever_Arquivo(TdmGera2018::tAM, QString::fromLatin1(caso.arquivo)))
            return false;
        g_itens = m_dm->listaItensRemessa;
        g_pessoas = m_dm->listaFornRemessa;
        return true;
    }

private:
    std::unique_ptr<TdmGera2018> m_dm;
};

// The entity's procurement body and unit as the window's lookup binds them.
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2018> dm = Ano2018::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("04");
    dm->CodUnid_Resplic = QStringLiteral("04001");
    return std::make_unique<ModuloComListas>(std::move(dm));
}

const TAnoTeste kAnoDoMes{Ano2018::kAno.ano, Ano2018::kAno.pasta, Ano2018::kAno.agora, &Cria};

struct ArquivosContratosConvenios2018 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosContratosConvenios2018, FileLogAndCitedPersonsAndProductsAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_itens = {QStringLiteral("antes")};
    g_pessoas = {QStringLiteral("antes")};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2018::kAno, c.caso);
    EXPECT_TRUE(s.existe);
    if (c.golden)
        ExecucaoAno::Confere_Golden(Ano2018::kAno, c.caso, s);
    EXPECT_EQ(g_itens, c.itens);
    EXPECT_EQ(g_pessoas, c.pessoas);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosContratosConvenios2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace ContratosConveniosGoldenTest_2018_
