// The 2019 monthly files of contracts and agreements against their golden
// files: the base month of fixtures/AM/base.sql plus each case's rows, the
// year's writer run with the year's clock and the entity's procurement body
// and unit of this year set, the file compared byte for byte, the log rows
// as text, and the persons and products the file cited as the persons and
// items files read them.
#include "generators/2019/tests/Ano2019.h"
#include "core/testkit/FixturaSQL.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <ostream>
#include <gtest/gtest.h>

namespace ContratosConveniosGoldenTest_2019_ {

struct Caso {
    TCasoMes caso;
    QStringList itens;
    QStringList pessoas;
    // An earlier exercise's database beyond the previous one: its year and
    // its rows (a fixture of the case's folder).
    const char* anoDistante = nullptr;
    const char* fixturaDistante = nullptr;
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
    // 2020's contracts a year earlier: records 10 to 13 of the month's
    // contracts (the one rectified in the month not sent again), the
    // execution period as its text, the processes of earlier exercises
    // with the entity's unit where their databases are missing.
    {{"AM", "CONTRATOS", "contratos_do_mes", "05"}, Lista({"001.001", "001.002"}), Lista({"50", "32", "31"})},
    // The processes of earlier exercises without a responsible unit: the
    // entity's of 2018's database for one homologated in 2018, the entity's
    // of the run for one of an exercise without database.
    {{.pacote = "AM",
      .arquivo = "CONTRATOS",
      .caso = "processos_anteriores",
      .mes = "05",
      .anterior = "processos_anteriores_2018.sql"},
     Lista({"001.001", "001.002"}),
     Lista({"50", "32", "31"})},
    // A process homologated seven exercises back: the entity's unit of that
    // exercise's database.
    {{"AM", "CONTRATOS", "processo_distante", "05"},
     Lista({"001.001", "001.002"}),
     Lista({"50", "32", "31"}),
     "2012",
     "processo_distante_2012.sql"},
    // Amendments, apostilles and terminations, a contract terminated
    // without amendment among them (its record 40 the contract's value less
    // what was liquidated).
    {{"AM", "CONTRATOS", "termos", "05"}, Lista({"001.001"}), {}},
    // A contract, an amendment term and an apostille term without digits:
    // each record written with its error, the file goes on.
    {{"AM", "CONTRATOS", "numeros_sem_digitos", "05"}, {}, {}},
    {{"AM", "CONTRATOS", "sem_contratos", "05"}, {}, {}},
    // 2020's agreements received a year earlier, each with a source: those
    // of May with their grantors, each value without the counterpart; their
    // amendments, each one record 20 alone; the same agreements without
    // amendments.
    {{"AM", "CONV", "com_fontes", "05"}, {}, Lista({"50", "51", "52"})},
    {{"AM", "CONV", "convenios", "05"}, {}, Lista({"50", "51", "52"})},
    // December's forecasts of the year's agreement revenues: per nature and
    // source with their own deductions, the parts tied to the agreement and
    // the untied rest; a nature only this year's revenues take (1718081...)
    // in, source "163" and the nature 1718113... left out.
    {{"AM", "CONV", "dezembro", "12"}, {}, {}},
    {{"AM", "CONV", "sem_convenio", "05"}, {}, {}},
    // 2020's agreements granted a year earlier: the instruments and
    // amendments of May (a term without a number and one of letters, each
    // written empty with its error, the file goes on); the instalments
    // paid, one record per commitment and liquidation with the
    // beneficiary's default account; the renderings of this exercise's
    // database only, the measures. The sponsor and the beneficiary of each
    // instrument go to the persons, then the holders of the accounts.
    {{"AM", "CONGE", "maio", "05"}, {}, Lista({"61", "60", "", "64", "65"})},
    {{"AM", "CONGE", "sem_convenio", "05"}, {}, {}},
};

QStringList g_itens, g_pessoas;

class ModuloComListas : public TModuloTeste {
public:
    explicit ModuloComListas(std::unique_ptr<TdmGera2019> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        if (!m_dm->Escrever_Arquivo(TdmGera2019::tAM, QString::fromLatin1(caso.arquivo)))
            return false;
        g_itens = m_dm->listaItensRemessa;
        g_pessoas = m_dm->listaFornRemessa;
        return true;
    }

private:
    std::unique_ptr<TdmGera2019> m_dm;
};

// The entity's procurement body and unit as the window's lookup binds them.
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2019> dm = Ano2019::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("04");
    dm->CodUnid_Resplic = QStringLiteral("04001");
    return std::make_unique<ModuloComListas>(std::move(dm));
}

const TAnoTeste kAnoDoMes{Ano2019::kAno.ano, Ano2019::kAno.pasta, Ano2019::kAno.agora, &Cria};

struct ArquivosContratosConvenios2019 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosContratosConvenios2019, FileLogAndCitedPersonsAndProductsAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_itens = {QStringLiteral("antes")};
    g_pessoas = {QStringLiteral("antes")};
    ExecucaoAno::TPreparo preparo;
    if (c.anoDistante)
        preparo = [&c](TestInstalacao& inst, const QString& fixturas) {
            const QString pasta = fixturas + QString::fromLatin1(c.caso.pacote) + QLatin1Char('/');
            const QString arquivo = QString::fromLatin1(c.caso.arquivo) + QLatin1Char('/');
            FixturaSQL::Carrega(inst, pasta, arquivo + QString::fromLatin1(c.caso.caso) + QStringLiteral(".sql"));
            const QString ano = QString::fromLatin1(c.anoDistante);
            inst.CriaBase(ano);
            FixturaSQL::Carrega(inst, pasta, arquivo + QString::fromLatin1(c.fixturaDistante), ano);
        };
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2019::kAno, c.caso, preparo);
    ExecucaoAno::Confere_Golden(Ano2019::kAno, c.caso, s);
    EXPECT_EQ(g_itens, c.itens);
    EXPECT_EQ(g_pessoas, c.pessoas);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosContratosConvenios2019, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace ContratosConveniosGoldenTest_2019_
