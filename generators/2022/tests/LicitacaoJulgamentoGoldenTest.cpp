// The 2022 monthly procurement files JULGLIC, HOMOLIC, PARELIC and REGADESAO
// against their golden files: the base month of fixtures/AM/base.sql plus
// each case's rows, the year's writer run with the year's clock and the
// entity's procurement body and unit of this year set, the file compared
// byte for byte, the log rows as text, and the suppliers and products the
// file cited as the persons and items files read them.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <ostream>
#include <gtest/gtest.h>

namespace LicitacaoJulgamentoGoldenTest_2022_ {

struct Caso {
    TCasoMes caso;
    QStringList fornecedores;
    QStringList itens;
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
    // Each process's final prices followed by its judgement, the last one's
    // after the discounts; one supplier without document type, one line
    // without supplier; the discounts, one item in a lote, its product
    // blank; works by the lowest global price only in 50 but judged all the
    // same, sent in May after a ratification of 2021 without body (the 2021
    // database's); a unit missing replaced alone; a rectification alone
    // brings nothing.
    {{.pacote = "AM", .arquivo = "JULGLIC", .caso = "julgamento", .mes = "05", .anterior = "julgamento_2021.sql"},
     Lista({"501", "504", "502"}),
     Lista({"050.001.001", "050.001.002", "050.001.002", "050.002.001", "050.002.002", "050.002.001", "",
            "050.003.001", "050.004.001"})},
    {{"AM", "JULGLIC", "sem_processos", "05"}, {}, {}},
    // Items by supplier and price, a winner without contract of a process
    // that generates them warned of (the other with two contracts sent
    // once), one supplier without document type, an original winning bid;
    // a price registration's discounts without adjudication date; works by
    // the lowest global price in 50 only, a public call's in 10 too; a unit
    // missing replaces the body too; a rectification alone brings nothing.
    {{.pacote = "AM", .arquivo = "HOMOLIC", .caso = "homologacao", .mes = "05", .anterior = "homologacao_2021.sql"},
     Lista({"501", "504", "502"}),
     Lista({"050.001.001", "050.001.002", "050.002.001", "050.002.001", "050.002.002", "050.004.001",
            "050.003.001", "050.004.001"})},
    {{"AM", "HOMOLIC", "sem_processos", "05"}, {}, {}},
    // The opinions of the month's processes signed by a CPF holder, of any
    // kind; a unit missing replaces the body too; a rectification alone
    // brings nothing. Nothing goes to the persons or items files.
    {{"AM", "PARELIC", "pareceres", "05"}, {}, {}},
    {{"AM", "PARELIC", "sem_processos", "05"}, {}, {}},
    // Adhesions by lote, by the largest discount (its discounts after the
    // last adhesion) and rectified in May (no quotation), sent in May after
    // a ratification of 2021 without body (the 2021 database's body and
    // unit); an adhesion with two phase-1 responsibles written once; a body
    // without unit replaced with it; a lote without description, a winner
    // without document type. Only products are listed, each time a record
    // names one.
    {{.pacote = "AM", .arquivo = "REGADESAO", .caso = "adesoes", .mes = "05", .anterior = "adesoes_2021.sql"},
     {},
     Lista({"070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001", "070.001.002",
            "070.001.001", "070.001.002", "070.001.002", "070.001.002", "070.001.001", "070.001.003",
            "070.001.003", "070.001.001", "070.001.003", "070.001.001", "070.001.003"})},
    {{"AM", "REGADESAO", "sem_adesoes", "05"}, {}, {}},
};

// The lists of the last run, as the persons and items files find them.
QStringList g_fornecedores;
QStringList g_itens;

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

// The entity's procurement body and unit as the window's lookup binds them.
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2022> dm = Ano2022::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("04");
    dm->CodUnid_Resplic = QStringLiteral("04001");
    return std::make_unique<ModuloComListas>(std::move(dm));
}

const TAnoTeste kAnoDoMes{Ano2022::kAno.ano, Ano2022::kAno.pasta, Ano2022::kAno.agora, &Cria};

struct ArquivosJulgamentoAdesao2022 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosJulgamentoAdesao2022, FileLogAndCitedCodesAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_fornecedores = g_itens = {QStringLiteral("antes")};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2022::kAno, c.caso);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c.caso, s);
    EXPECT_EQ(g_fornecedores, c.fornecedores);
    EXPECT_EQ(g_itens, c.itens);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosJulgamentoAdesao2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace LicitacaoJulgamentoGoldenTest_2022_
