// The 2021 monthly procurement files JULGLIC, HOMOLIC and PARELIC against
// their golden files: the base month of fixtures/AM/base.sql plus
// each case's rows, the year's writer run with the year's clock and the
// entity's procurement body and unit of this year set, the file compared
// byte for byte, the log rows as text, and the suppliers and products the
// file cited as the persons and items files read them.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <ostream>
#include <gtest/gtest.h>

namespace LicitacaoJulgamentoGoldenTest_2021_ {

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
    // 2022's month a year before: each process's final prices followed by
    // its judgement, the last one's after the discounts; one supplier
    // without document type, one line without supplier; the discounts of a
    // process judged by item with an item in a lote, sent without its lote;
    // works by the lowest global price, judged by lote, only in 50, sent in
    // May after a ratification of 2020 without body (the 2020 database's).
    {{.pacote = "AM", .arquivo = "JULGLIC", .caso = "julgamento", .mes = "05", .anterior = "julgamento_2020.sql"},
     Lista({"501", "504", "502"}),
     Lista({"050.001.001", "050.001.002", "050.001.002", "050.002.001", "050.002.002", "050.002.001", "",
            "050.003.001", "050.004.001"})},
    // 2022's month a year before: items by supplier and price, a winner
    // without contract of a process that generates them warned of, one
    // supplier without document type, an original winning bid in 10 only;
    // a price registration's discounts without adjudication date and its
    // batched item without lote; works by the lowest global price in 50
    // only; a unit missing replaced alone.
    {{.pacote = "AM", .arquivo = "HOMOLIC", .caso = "homologacao", .mes = "05", .anterior = "homologacao_2020.sql"},
     Lista({"501", "504", "502"}),
     Lista({"050.001.001", "050.001.002", "050.002.001", "050.002.001", "050.002.002", "050.004.001",
            "050.003.001", "050.004.001"})},
    // 2022's opinions a year before, of any kind and signed by a CPF holder;
    // a body without unit keeps its body; nothing goes to the persons or
    // items files.
    {{"AM", "PARELIC", "pareceres", "05"}, {}, {}},
};

// The lists of the last run, as the persons and items files find them.
QStringList g_fornecedores;
QStringList g_itens;

class ModuloComListas : public TModuloTeste {
public:
    explicit ModuloComListas(std::unique_ptr<TdmGera2021> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        if (!m_dm->Escrever_Arquivo(TdmGera2021::tAM, QString::fromLatin1(caso.arquivo)))
            return false;
        g_fornecedores = m_dm->listaFornRemessa;
        g_itens = m_dm->listaItensRemessa;
        return true;
    }

private:
    std::unique_ptr<TdmGera2021> m_dm;
};

// The entity's procurement body and unit as the window's lookup binds them.
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2021> dm = Ano2021::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("04");
    dm->CodUnid_Resplic = QStringLiteral("04001");
    return std::make_unique<ModuloComListas>(std::move(dm));
}

const TAnoTeste kAnoDoMes{Ano2021::kAno.ano, Ano2021::kAno.pasta, Ano2021::kAno.agora, &Cria};

struct ArquivosJulgamento2021 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosJulgamento2021, FileLogAndCitedCodesAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_fornecedores = g_itens = {QStringLiteral("antes")};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2021::kAno, c.caso);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c.caso, s);
    EXPECT_EQ(g_fornecedores, c.fornecedores);
    EXPECT_EQ(g_itens, c.itens);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosJulgamento2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace LicitacaoJulgamentoGoldenTest_2021_
