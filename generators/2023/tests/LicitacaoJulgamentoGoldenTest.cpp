// The 2023 monthly procurement files PARTLIC, HABLIC, JULGLIC, HOMOLIC and
// PARELIC against their golden files: the base month of fixtures/AM/base.sql
// plus each case's rows, the year's writer run with the year's clock and the
// entity's procurement body and unit of this year set, the file compared
// byte for byte, the log rows as text, and the suppliers and products the
// file cited as the persons and items files read them.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <ostream>
#include <gtest/gtest.h>

namespace LicitacaoJulgamentoGoldenTest_2023_ {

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
    // Participants by year and process, each once however many sessions;
    // a three-digit body cut to two; no body of its own: the entity's of
    // this year, also for a year without database; never a dispensation,
    // an unenforceability, an adhesion, a process not ratified or the
    // chamber's. Nothing goes to the persons file.
    {{"AM", "PARTLIC", "participantes", "05"}, {}, {}},
    {{"AM", "PARTLIC", "sem_processos", "05"}, {}, {}},
    // A winning company without activities (its observations instead, with
    // non-ASCII text), two registrations of its partners (one record each,
    // each followed by the partners), a partner without participation type
    // or document type; the same company losing another process without
    // qualification date, its body the entity's; a person winning it and a
    // process of 2021 whose year has no database (no body).
    {{"AM", "HABLIC", "habilitacao", "05"}, Lista({"3501", "3601", "3602", "3502"}), {}},
    // Two winning companies, each with a single partner (types 1 and 2):
    // one without registration and with a CVM number without its date, the
    // other with a CVM date without its number.
    {{"AM", "HABLIC", "verificacoes", "05"}, Lista({"3701", "3711", "3702", "3712"}), {}},
    {{"AM", "HABLIC", "sem_processos", "05"}, {}, {}},
    // The final prices by supplier and price, one supplier without document
    // type, one line without supplier; the discounts, one item in a batch,
    // its product blank; the judgement with and without its answers, one
    // without date; works by the lowest global price only in 50, with the
    // final price's total; no dispensation; bodies "1" and "02" as text or
    // zero-padded, a ratification of 2022 rectified in May with the bodies
    // of the 2022 database.
    {{.pacote = "AM", .arquivo = "JULGLIC", .caso = "julgamento", .mes = "05", .anterior = "julgamento_2022.sql"},
     Lista({"501", "504", "502"}),
     Lista({"050.001.001", "050.001.002", "050.001.002", "050.002.001", "050.002.002", "050.002.001", "",
            "050.003.001", "050.004.001"})},
    {{"AM", "JULGLIC", "sem_processos", "05"}, {}, {}},
    // Items by supplier and price, one supplier without document type, a
    // losing bid; a price registration's discounts, one item in a batch,
    // without adjudication date; works by the lowest global price rectified
    // in May after a ratification of 2022 (no record 10, the bodies of the
    // 2022 database), a public call's both in 10 and 50; no dispensation.
    {{.pacote = "AM", .arquivo = "HOMOLIC", .caso = "homologacao", .mes = "05", .anterior = "homologacao_2022.sql"},
     Lista({"501", "504", "502"}),
     Lista({"050.001.001", "050.001.002", "050.002.001", "050.002.002", "050.004.001", "050.003.001",
            "050.004.001"})},
    {{"AM", "HOMOLIC", "sem_processos", "05"}, {}, {}},
    // The month's opinions: ratified in May, rectified in May after a
    // ratification of 2022, sent in May; not a company's, a dispensation's,
    // an adhesion's, the chamber's, one of April or of a proposal without
    // status.
    {{.pacote = "AM", .arquivo = "PARELIC", .caso = "pareceres", .mes = "05", .anterior = "pareceres_2022.sql"}, {}, {}},
    {{"AM", "PARELIC", "sem_processos", "05"}, {}, {}},
};

// The lists of the last run, as the persons and items files find them.
QStringList g_fornecedores;
QStringList g_itens;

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

// The entity's procurement body and unit as the window's lookup binds them.
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2023> dm = Ano2023::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("04");
    dm->CodUnid_Resplic = QStringLiteral("04001");
    return std::make_unique<ModuloComListas>(std::move(dm));
}

const TAnoTeste kAnoDoMes{Ano2023::kAno.ano, Ano2023::kAno.pasta, Ano2023::kAno.agora, &Cria};

struct ArquivosLicitacao2023 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosLicitacao2023, FileLogAndCitedCodesAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_fornecedores = g_itens = {QStringLiteral("antes")};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2023::kAno, c.caso);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c.caso, s);
    EXPECT_EQ(g_fornecedores, c.fornecedores);
    EXPECT_EQ(g_itens, c.itens);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosLicitacao2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace LicitacaoJulgamentoGoldenTest_2023_
