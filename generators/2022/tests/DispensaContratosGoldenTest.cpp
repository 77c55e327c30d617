// The 2022 monthly waiver and contracts files DISPENSA and CONTRATOS
// against their golden files: the base month of fixtures/AM/base.sql plus
// each case's rows, the year's writer run with the entity's procurement
// body and unit set, the file compared byte for byte, the log rows as text,
// and the persons and products the file left for the persons and items
// files.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <ostream>
#include <gtest/gtest.h>

namespace DispensaContratosGoldenTest2022_ {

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
    // A waiver by item (10, 12 and 15 with the item not won, 14 with its own
    // responsibles, not those of 2021's process of its number, 16 with its
    // amount, 17
    // and the certificates it lacks), an unenforceability by public call and
    // lote without publication (10 to 13, 15, 20, the lote number empty but
    // in 11), a works waiver by public call published before its opening, a
    // waiver won by an unregistered code; the waiver for the execution of
    // works and April's left out.
    {{"AM", "DISPENSA", "dispensas", "05"},
     Codigos({"941", "942", "921", "999"}),
     Codigos({"090.001.001", "090.001.001", "090.001.001", "090.001.001", "090.001.001", "080.001.001",
              "080.001.002", "080.001.001", "080.001.002", "080.001.001", "080.001.002", "080.001.002",
              "080.001.002"})},
    {{"AM", "DISPENSA", "sem_dispensas", "05"}, {}, {}},
    // Records 10 to 13: a works contract of 2021 rectified in May after a
    // waiver, a services contract after a tender with items, an allocation
    // and two representatives, one of them its contracting signatory; a
    // lease; a purchase by the legal ground of article 24; a contract of no
    // digit nature and nothing else, one without a second character of
    // kind, one from an adhesion signed before its opening; those not sent.
    {{"AM", "CONTRATOS", "contratos_do_mes", "05"},
     Codigos({"50", "32", "31"}),
     Codigos({"001.001", "001.002", "001.001", "001.002"})},
    // Amendments numbered in the file (an addition with its item, a
    // suppression unpublished, one of items without items published before
    // it, one sent in May), apostilles, and the terminations: the remaining
    // value with each amendment and liquidation counted once, a contract
    // terminated without amendment, one of another kind left out.
    {{"AM", "CONTRATOS", "termos", "05"}, {}, Codigos({"001.001"})},
    // A contract, an amendment term and an apostille term without digits:
    // each record is written with its error and the file goes on.
    {{"AM", "CONTRATOS", "numeros_sem_digitos", "05"}, {}, {}},
    // Nothing of the entity in the month.
    {{"AM", "CONTRATOS", "sem_contratos", "05"}, {}, {}},
    // A contract without its signature date: its amendment and apostille of
    // the month are written with the date blank, each with the error that
    // names the contract.
    {{"AM", "CONTRATOS", "sem_assinatura", "05"}, {}, {}},
};

QStringList g_fornecedores;
QStringList g_itens;

// The module of the case, which keeps the lists its writer leaves.
class ModuloComListas : public TModuloTeste {
public:
    explicit ModuloComListas(std::unique_ptr<TdmGera2022> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        if (!m_dm->Escrever_Arquivo(TdmGera2022::tAM, QString::fromLatin1(caso.arquivo)))
            return false;
        g_fornecedores = m_dm->listaFornRemessa;
        g_itens = m_dm->listaItensRemessa;
        return true;
    }

private:
    std::unique_ptr<TdmGera2022> m_dm;
};

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2022> dm = Ano2022::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("04");
    dm->CodUnid_Resplic = QStringLiteral("04001");
    return std::make_unique<ModuloComListas>(std::move(dm));
}

const TAnoTeste kAnoDoMes{Ano2022::kAno.ano, Ano2022::kAno.pasta, Ano2022::kAno.agora, &Cria};

struct ArquivosDispensaContratos2022 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosDispensaContratos2022, FileLogAndCitedCodesAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_fornecedores = g_itens = {QStringLiteral("antes")};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2022::kAno, c.caso);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c.caso, s);
    EXPECT_EQ(g_fornecedores, c.fornecedores);
    EXPECT_EQ(g_itens, c.itens);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosDispensaContratos2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace DispensaContratosGoldenTest2022_
