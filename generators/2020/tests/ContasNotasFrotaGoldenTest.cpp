// The 2020 bank-account, invoice and fleet files against their golden
// files: the base month of fixtures/AM/base.sql plus each case's rows, the
// year's writer run with the year's clock, the file compared byte for byte
// and the log rows as text.
#include "generators/2020/tests/Ano2020.h"
#include "core/testkit/FixturaSQL.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace ContasNotasFrotaGoldenTest2020_ {

const TCasoMes kCasos[] = {
    // 2022's May two years earlier: the balances in the order they first
    // came, no balance kind, a fee without payment order a payment ("08"),
    // the account opened in June with its entry of May flagged.
    {"AM", "CTB", "maio", "05"},
    // January: the 1st in the opening balance; a move between Fundeb and
    // other details of one account ("98"), a reversal ("03"); an investment
    // account opened on the last day; the placeholder agents (30, 31).
    {"AM", "CTB", "janeiro", "01"},
    // Only another entity's account: "99;".
    {"AM", "CTB", "sem_contas", "05"},
    // 2021's two codes differing only in letter case a year earlier: each
    // its own balance and movement, in the codes' order as spelled.
    {"AM", "CTB", "codigos_em_caixas", "05"},
    // One credit order collected into two accounts: each account's
    // revenue is its own receipt's (100,00 and 40,00), not the whole
    // order's.
    {"AM", "CTB", "receita_em_duas_contas", "05"},
    // One credit order with a line on each of two accounts, only the first
    // an inter-body transfer: "12" on the first account alone.
    {"AM", "CTB", "ordem_em_duas_contas", "05"},
    // An NF-e, a paper invoice, a consumer invoice whose key has letters
    // (logged, not a stop) and a municipal one on an earlier year's unpaid
    // commitment; no item (11), though the database holds an entity of
    // code 0.
    {.pacote = "AM", .arquivo = "NTF", .caso = "notas_do_mes", .mes = "05", .tamanhoEmp = 6},
    // 2022's fleet of May two years earlier: an expense is a requisition's
    // item from its lowest reading of the month to its highest; the
    // chamber's registration and write-off of the period left out.
    {.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6},
    // A situation of one character ("2") is no hired one: no owner's
    // document.
    {.pacote = "AM", .arquivo = "CVC", .caso = "situacao_de_um_caractere", .mes = "05", .tamanhoEmp = 6},
    {"AM", "CVC", "sem_frota", "05"},
    // January: the previous reading the car's initial one; the readings in
    // six characters; the cost centre's unit "00" when it has none.
    {"AM", "CVC", "janeiro", "01"},
};

struct Arquivos2020 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Arquivos2020, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2020::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2020::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, Arquivos2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// A run of the log only writes nothing to the database: the machine
// registered in July and used in May is not stamped into May, yet read as
// stamped, so its record 10 is checked as in a full run.
TEST(FrotaSoLog2020, ALogOnlyRunStampsNoRegistration)
{
    const ExecucaoAno::TSaida s =
        ExecucaoAno::Executa(Ano2020::kAno, Ano2020::kAno,
                             {.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6}, {},
                             nullptr, [](TModuloGerador& dm) { dm.Apenas_Log = true; });
    const QString log = QString::fromUtf8(s.log);
    EXPECT_TRUE(log.contains(QStringLiteral("VEÍCULO RST2B34"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("(20) TIPO DO GASTO"))) << log.toStdString();
}

// A unit is stored when a commitment carries it as its own, even where no
// budget line or cost centre has it: May's hired machine under unit 02009 is
// not warned once a commitment of a line without a unit names it; the car's
// 02003, which nothing names, still is.
TEST(FrotaUnidades2020, ACommitmentsOwnUnitIsAStoredUnit)
{
    const TCasoMes caso{.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6};
    const ExecucaoAno::TPreparo preparo = [](TestInstalacao& inst, const QString& fixturas) {
        FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"), QStringLiteral("CVC/maio.sql"));
        inst.Executa(inst.Ano(),
                     {QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, PODER, ORGAO, UNIDADE, NOME, PK_TABUNIDADE) "
                                     "VALUES ('010209', 1, '02009', '01', '02', '09', 'SECRETARIA DE OBRAS', 909)"),
                      QStringLiteral("INSERT INTO DESDIS (FICHA, EXTRA, EMPRESA) VALUES (909, 'N', 1)"),
                      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE, CODLO_ANT) "
                                     "VALUES (909, 909, 10, '2020-05-04', '010209')")});
    };
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2020::kAno, Ano2020::kAno, caso, preparo);
    const QString log = QString::fromUtf8(s.log);
    EXPECT_FALSE(log.contains(QStringLiteral("A UNIDADE 02009 NÃO"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("A UNIDADE 02003 NÃO"))) << log.toStdString();
}

} // namespace ContasNotasFrotaGoldenTest2020_
