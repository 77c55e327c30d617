// The 2023 contracts file against its golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run as a run
// of May 2023 runs it, the file compared byte for byte, the log rows as
// text, and the products and persons it leaves for the items and persons
// files.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <ostream>
#include <gtest/gtest.h>

namespace ContratosGoldenTest2023_ {

struct Caso {
    TCasoMes caso;
    QStringList fornecedores;
    QStringList itens;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << ExecucaoAno::Nome_Caso(c.caso);
}

QStringList Codigos(std::initializer_list<const char*> codigos)
{
    QStringList r;
    for (const char* c : codigos)
        r.append(QString::fromLatin1(c));
    return r;
}

const Caso kCasos[] = {
    // Records 10 to 13: a services contract with items, an allocation and
    // two representatives, one of them its contracting signatory; a works
    // contract of 2022 rectified in May after a waiver of the small-purchase
    // list; a lease readjusted by criterion 2, then a purchase not
    // readjusted; a contract without nature, object or unit; those not sent.
    {{"AM", "CONTRATOS", "contratos_do_mes", "05"},
     Codigos({"50", "32", "31"}),
     Codigos({"001.001", "001.002", "001.001", "001.002"})},
    // Amendments 1 to 3 (a readjustment, a suppression with its works item,
    // an addition without items or publication), apostilles, a rescission.
    {{"AM", "CONTRATOS", "termos", "05"}, {}, Codigos({"001.001"})},
    // A contract and terms whose numbers have no digits: each record is
    // written with its error and the file goes on.
    {{"AM", "CONTRATOS", "numeros_sem_digitos", "05"}},
    // Nothing of the entity in the month.
    {{"AM", "CONTRATOS", "sem_contratos", "05"}},
    // The responsible unit of a process homologated in 2022, from that
    // year's database.
    {{.pacote = "AM", .arquivo = "CONTRATOS", .caso = "exercicio_anterior", .mes = "05",
      .anterior = "exercicio_anterior_2022.sql"}},
};

QStringList g_fornecedores;
QStringList g_itens;

// The module of the case, which keeps the lists its writer leaves.
class ModuloComListas : public TModuloTeste {
public:
    explicit ModuloComListas(std::unique_ptr<TdmGera2023> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        if (!m_dm->Escrever_Arquivo(TdmGera2023::tAM, QString::fromLatin1(caso.arquivo)))
            return false;
        g_fornecedores = m_dm->listaFornRemessa;
        g_itens = m_dm->listaItensRemessa;
        return true;
    }

private:
    std::unique_ptr<TdmGera2023> m_dm;
};

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2023> dm = Ano2023::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("04");
    dm->CodUnid_Resplic = QStringLiteral("04001");
    return std::make_unique<ModuloComListas>(std::move(dm));
}

const TAnoTeste kAnoDoMes{Ano2023::kAno.ano, Ano2023::kAno.pasta, Ano2023::kAno.agora, &Cria};

struct Contratos2023 : ::testing::TestWithParam<Caso> {};

TEST_P(Contratos2023, FileLogAndCitedCodesAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_fornecedores = g_itens = {QStringLiteral("antes")};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2023::kAno, c.caso);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c.caso, s);
    EXPECT_EQ(g_fornecedores, c.fornecedores);
    EXPECT_EQ(g_itens, c.itens);
}

INSTANTIATE_TEST_SUITE_P(AM, Contratos2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace ContratosGoldenTest2023_
