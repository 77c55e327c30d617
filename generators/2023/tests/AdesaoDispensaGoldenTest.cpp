// The 2023 monthly adhesion, waiver and contracts files REGADESAO, DISPENSA
// and CONTRATOS against their golden files: the base month of fixtures/AM/base.sql plus each case's
// rows, the year's writer run with the entity's procurement body and unit of
// this year set, the file compared byte for byte, the log rows as text, and
// the persons and products the file left for the persons and items files.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <ostream>
#include <gtest/gtest.h>

namespace AdesaoDispensaGoldenTest2023_ {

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
    // Ratified in May by batch, two phase-1 responsibles (the process once,
    // under the first CPF); rectified in May, by discount, without body or
    // responsible (record 20 after every process); ratified in 2022 and sent
    // in May, without its 2022 database, an undescribed batch and a winner
    // without document type.
    {{"AM", "REGADESAO", "adesoes", "05"},
     {},
     Codigos({"070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001", "070.001.002",
              "070.001.001", "070.001.002", "070.001.002", "070.001.002", "070.001.002", "070.001.001",
              "070.001.003", "070.001.003", "070.001.001", "070.001.003", "070.001.001", "070.001.003"})},
    {{"AM", "REGADESAO", "sem_adesoes", "05"}},
    // January: rectified after a December 2022 ratification, body and unit
    // from the 2022 database.
    {{.pacote = "AM", .arquivo = "REGADESAO", .caso = "janeiro", .mes = "01", .anterior = "janeiro_2022.sql"},
     {},
     Codigos({"070.003.001", "070.003.001", "070.003.001"})},
    // A waiver by item (10, 12, 14 to 17, 14 with its own responsibles
    // only, the certificates it lacks, its batch number kept out), an
    // unenforceability by public call and batch (10 to 13, 15, 20), a works
    // waiver by public call (kind 4) published before its opening; the
    // waiver for the execution of works and April's left out.
    {{"AM", "DISPENSA", "dispensas", "05"},
     Codigos({"921", "941", "942"}),
     Codigos({"080.001.001", "080.001.001", "080.001.001", "090.001.001", "090.001.001", "090.001.001",
              "090.001.001", "090.001.001"})},
    {{"AM", "DISPENSA", "sem_dispensas", "05"}},
    // January: rectified after a December 2022 ratification, body and unit
    // from the 2022 database; a person as supplier (no certificate warning),
    // no allocated item (no record 16), a responsible of kind 0 (none 14).
    {{.pacote = "AM", .arquivo = "DISPENSA", .caso = "janeiro", .mes = "01", .anterior = "janeiro_2022.sql"},
     Codigos({"961"}),
     Codigos({"100.003.001", "100.003.001", "100.003.001"})},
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
    // A contract without its signature date: its amendment and apostille of
    // the month are written with the date blank, each with the error that
    // names the contract.
    {{"AM", "CONTRATOS", "sem_assinatura", "05"}},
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

struct ArquivosAdesaoDispensa2023 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosAdesaoDispensa2023, FileLogAndCitedCodesAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_fornecedores = g_itens = {QStringLiteral("antes")};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2023::kAno, c.caso);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c.caso, s);
    EXPECT_EQ(g_fornecedores, c.fornecedores);
    EXPECT_EQ(g_itens, c.itens);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosAdesaoDispensa2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace AdesaoDispensaGoldenTest2023_
