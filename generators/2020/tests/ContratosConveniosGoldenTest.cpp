// The 2020 monthly files of contracts and agreements against their golden
// files: the base month of fixtures/AM/base.sql plus each case's rows, the
// year's writer run with the year's clock and the entity's procurement body
// and unit of this year set, the file compared byte for byte, the log rows
// as text, and the persons and products the file cited as the persons and
// items files read them.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <ostream>
#include <gtest/gtest.h>

namespace ContratosConveniosGoldenTest_2020_ {

struct Caso {
    TCasoMes caso;
    QStringList itens;
    QStringList pessoas;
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
    // 2021's contracts a year earlier: records 10 to 13 of a works contract
    // rectified after a waiver, a services contract after a tender with
    // items, an allocation and two representatives, a lease, a purchase by
    // article 24 (origin 3 this year: no legal ground of its own); those not
    // sent left out.
    {{"AM", "CONTRATOS", "contratos_do_mes", "05"},
     Lista({"001.001", "001.002", "001.001", "001.002"}),
     Lista({"50", "32", "31"})},
    // The origins of the year's own rule: a works execution, an adhesion
    // that is one too, a works waiver; a representative without CPF beside
    // a signatory without one.
    {{"AM", "CONTRATOS", "origens", "05"},
     Lista({"001.001", "001.002", "001.001", "001.002"}),
     Lista({"50", "32", "31", ""})},
    // Amendments, apostilles and terminations, a contract terminated
    // without amendment among them.
    {{"AM", "CONTRATOS", "termos", "05"}, Lista({"001.001"}), {}},
    // The same with the terminated contract of another managing unit, of a
    // smaller code: its amendment first.
    {{"AM", "CONTRATOS", "ordem_aditamentos", "05"}, Lista({"001.001"}), {}},
    // A contract, an amendment term and an apostille term without digits:
    // each record written with its error, the file goes on.
    {{"AM", "CONTRATOS", "numeros_sem_digitos", "05"}, {}, {}},
    {{"AM", "CONTRATOS", "sem_contratos", "05"}, {}, {}},
    // 2021's agreements received a year earlier: those of May with their
    // grantors, each value without the counterpart (a negative amendment's
    // updated value where the counterpart is the larger), an agreement
    // without source (the four sources accepted in the advice); an amendment
    // without value.
    {{"AM", "CONV", "maio", "05"}, {}, Lista({"50", "51", "52"})},
    {{"AM", "CONV", "aditivo_sem_valor", "05"}, {}, {}},
    // The same agreements, each with a source.
    {{"AM", "CONV", "com_fontes", "05"}, {}, Lista({"50", "51", "52"})},
    // December's forecasts of the year's agreement revenues: per nature and
    // source with their own deductions, the parts tied to the agreement and
    // the untied rest; source "163" and the nature 1718113... left out.
    {{"AM", "CONV", "dezembro", "12"}, {}, {}},
    {{"AM", "CONV", "dezembro_comum", "12"}, {}, {}},
    {{"AM", "CONV", "sem_convenio", "05"}, {}, {}},
    // 2021's agreements granted a year earlier: the instruments and
    // amendments of May; the instalments paid, one record per commitment and
    // liquidation with the beneficiary's default account (the first of two,
    // each instalment sent once; a foreign beneficiary without any, an
    // instalment without number, an account without check digit); the
    // renderings of this year's and of 2019's
    // database, the measures. The sponsor and the beneficiary of each
    // instrument go to the persons (the subsidy's sponsor is none), then the
    // holders of the accounts.
    {{.pacote = "AM", .arquivo = "CONGE", .caso = "maio", .mes = "05", .anterior = "maio_2019.sql"},
     {},
     Lista({"61", "60", "", "64", "65"})},
    // The same month with every payment a month earlier: no record 30.
    {{.pacote = "AM", .arquivo = "CONGE", .caso = "sem_repasse", .mes = "05", .anterior = "maio_2019.sql"},
     {},
     Lista({"61", "60", "", "64"})},
    {{"AM", "CONGE", "sem_convenio", "05"}, {}, {}},
};

QStringList g_itens, g_pessoas;

class ModuloComListas : public TModuloTeste {
public:
    explicit ModuloComListas(std::unique_ptr<TdmGera2020> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        if (!m_dm->Escrever_Arquivo(TdmGera2020::tAM, QString::fromLatin1(caso.arquivo)))
            return false;
        g_itens = m_dm->listaItensRemessa;
        g_pessoas = m_dm->listaFornRemessa;
        return true;
    }

private:
    std::unique_ptr<TdmGera2020> m_dm;
};

// The entity's procurement body and unit as the window's lookup binds them.
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2020> dm = Ano2020::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("04");
    dm->CodUnid_Resplic = QStringLiteral("04001");
    return std::make_unique<ModuloComListas>(std::move(dm));
}

const TAnoTeste kAnoDoMes{Ano2020::kAno.ano, Ano2020::kAno.pasta, Ano2020::kAno.agora, &Cria};

struct ArquivosContratosConvenios2020 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosContratosConvenios2020, FileLogAndCitedPersonsAndProductsAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_itens = {QStringLiteral("antes")};
    g_pessoas = {QStringLiteral("antes")};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2020::kAno, c.caso);
    ExecucaoAno::Confere_Golden(Ano2020::kAno, c.caso, s);
    EXPECT_EQ(g_itens, c.itens);
    EXPECT_EQ(g_pessoas, c.pessoas);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosContratosConvenios2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace ContratosConveniosGoldenTest_2020_
