// The 2021 monthly files of adhesions, waivers, contracts, agreements,
// invoices and fleet against their golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with the
// year's clock and the entity's procurement body and unit of this year set,
// the file compared byte for byte, the log rows as text, and the products
// the file cited as the items file reads them.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <ostream>
#include <gtest/gtest.h>

namespace ContratosConveniosGoldenTest_2021_ {

struct Caso {
    TCasoMes caso;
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
    // 2022's adhesions a year earlier: 801 by lote, body "1" without unit
    // (the unit alone filled), two sessions naming two phase-1 responsibles
    // (written once); 802 rectified in May (no quotation), without body,
    // unit or responsible; 803 of December 2020 sent in May, judged by item
    // (no lote sent), its body and unit of the 2020 database.
    {{.pacote = "AM", .arquivo = "REGADESAO", .caso = "adesoes", .mes = "05", .anterior = "adesoes_2020.sql"},
     Lista({"070.001.001", "070.001.003", "070.001.001", "070.001.003", "070.001.001", "070.001.003",
            "070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001", "070.001.002",
            "070.001.001", "070.001.002", "070.001.002", "070.001.002"})},
    // 803 without session: still sent, its responsible's CPF missing.
    {{.pacote = "AM", .arquivo = "REGADESAO", .caso = "sem_sessao", .mes = "05", .anterior = "adesoes_2020.sql"},
     Lista({"070.001.001", "070.001.003", "070.001.001", "070.001.003", "070.001.001", "070.001.003",
            "070.001.001", "070.001.002", "070.001.001", "070.001.002", "070.001.001", "070.001.002",
            "070.001.001", "070.001.002", "070.001.002", "070.001.002"})},
    {{"AM", "REGADESAO", "sem_adesoes", "05"}, {}},
    // 2022's waivers a year earlier: 901 by item, its responsibles its own
    // (not those of 2020's process of its number); 902 by public call and by
    // lote, its lote in records 13, 15 and 20; the works waiver and April's
    // left out.
    {{"AM", "DISPENSA", "dispensas", "05"},
     Lista({"090.001.001", "090.001.001", "090.001.001", "090.001.001", "090.001.001", "080.001.001",
            "080.001.002", "080.001.001", "080.001.002", "080.001.001", "080.001.002", "080.001.002",
            "080.001.002"})},
    {{"AM", "DISPENSA", "sem_dispensas", "05"}, {}},
    // 2022's contracts a year earlier: records 10 to 13 of a works contract
    // rectified after a waiver, a services contract after a tender with
    // items, an allocation and two representatives, a lease, a purchase by
    // article 24; those not sent left out.
    {{"AM", "CONTRATOS", "contratos_do_mes", "05"}, Lista({"001.001", "001.002", "001.001", "001.002"})},
    // Amendments, apostilles and terminations, a contract terminated
    // without amendment among them.
    {{"AM", "CONTRATOS", "termos", "05"}, Lista({"001.001"})},
    // A contract, an amendment term and an apostille term without digits:
    // each record written with its error, the file goes on.
    {{"AM", "CONTRATOS", "numeros_sem_digitos", "05"}, {}},
    {{"AM", "CONTRATOS", "sem_contratos", "05"}, {}},
    // 2022's agreements received a year earlier: those of May with their
    // grantors, an amendment without value; December's forecasts, a
    // revenue under two agreement sources each with its own deductions.
    {{"AM", "CONV", "maio", "05"}, {}},
    {{"AM", "CONV", "aditivo_sem_valor", "05"}, {}},
    {{"AM", "CONV", "dezembro", "12"}, {}},
    {{"AM", "CONV", "sem_convenio", "05"}, {}},
    // 2022's agreements granted a year earlier: the instruments and
    // amendments of May, the instalments paid with their accounts, the
    // renderings of this year's and of 2020's database, the measures.
    {{.pacote = "AM", .arquivo = "CONGE", .caso = "maio", .mes = "05", .anterior = "maio_2020.sql"}, {}},
    {{"AM", "CONGE", "sem_convenio", "05"}, {}},
    // The fleet of May: the car registered in May, the hired machine
    // registered in July and used in May (stamped and sent now), their
    // expenses with the previous readings, a school route, the write-offs;
    // the chamber's registration and write-off left out. Commitments padded
    // to six digits.
    {{.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6}, {}},
    // A situation of one character ("2") is no hired one: no owner's
    // document.
    {{.pacote = "AM", .arquivo = "CVC", .caso = "situacao_de_um_caractere", .mes = "05", .tamanhoEmp = 6}, {}},
    {{"AM", "CVC", "sem_frota", "05"}, {}},
    // The invoices of May: an NF-e whose liquidation sends its series, a
    // paper invoice, a consumer invoice whose key has letters where numbers
    // go (logged, never a failed conversion); the chamber's left out.
    {{.pacote = "AM", .arquivo = "NTF", .caso = "notas_do_mes", .mes = "05", .tamanhoEmp = 6}, {}},
};

QStringList g_itens;

class ModuloComListas : public TModuloTeste {
public:
    explicit ModuloComListas(std::unique_ptr<TdmGera2021> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        if (!m_dm->Escrever_Arquivo(TdmGera2021::tAM, QString::fromLatin1(caso.arquivo)))
            return false;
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

struct ArquivosContratosConvenios2021 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosContratosConvenios2021, FileLogAndCitedProductsAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_itens = {QStringLiteral("antes")};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAnoDoMes, Ano2021::kAno, c.caso);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c.caso, s);
    EXPECT_EQ(g_itens, c.itens);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosContratosConvenios2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

// A run of the log only writes nothing to the database: the machine
// registered in July and used in May is not stamped into May, yet read as
// stamped, so its record 10 is checked as in a full run.
TEST(FrotaSoLog2021, ALogOnlyRunStampsNoRegistration)
{
    const ExecucaoAno::TSaida s =
        ExecucaoAno::Executa(Ano2021::kAno, Ano2021::kAno,
                             {.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6}, {},
                             nullptr, [](TModuloGerador& dm) { dm.Apenas_Log = true; });
    const QString log = QString::fromUtf8(s.log);
    EXPECT_TRUE(log.contains(QStringLiteral("VEÍCULO RST2B34"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("(20) TIPO DO GASTO"))) << log.toStdString();
}

} // namespace ContratosConveniosGoldenTest_2021_
