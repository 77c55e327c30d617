// The 2019 bank-account, invoice and fleet files against their golden
// files: the base month of fixtures/AM/base.sql plus each case's rows, the
// year's writer run with the year's clock, the file compared byte for byte
// and the log rows as text.
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace ContasNotasFrotaGoldenTest2019_ {

const TCasoMes kCasos[] = {
    // 2020's May a year earlier: a move between the exercise's sources and
    // the earlier ones keeps its kind (no "94"); the entry of May on the
    // account opened in June is not checked.
    {"AM", "CTB", "maio", "05"},
    // January: the 1st in the opening balance, the movements from the 2nd;
    // a move between Fundeb and other details of one account a transfer
    // ("05" and "06", no "98"); the Fundeb detail emptied in December
    // written with its zero balances; no collecting agents.
    {"AM", "CTB", "janeiro", "01"},
    // Only another entity's account: "99;".
    {"AM", "CTB", "sem_contas", "05"},
    // 2020's two codes differing only in letter case a year earlier: two
    // accounts.
    {"AM", "CTB", "codigos_em_caixas", "05"},
    // One credit order collected into two accounts: each account's
    // revenue is its own receipt's (100,00 and 40,00), not the whole
    // order's.
    {"AM", "CTB", "receita_em_duas_contas", "05"},
    // One credit order with a line on each of two accounts, only the first
    // an inter-body transfer: "12" on the first account alone.
    {"AM", "CTB", "ordem_em_duas_contas", "05"},
    // 2020's cash month a year earlier: the transfers between the
    // exercise's sources and the earlier ones keep the kind of a transfer,
    // "04" out and "03" in (no "94").
    {"AM", "CAIXA", "movimentos", "05"},
    // 2020's fleet of May a year earlier with the hired machine's owner of
    // another kind (04): owner's type 3 and no log row of it; the
    // write-offs' advice names VORDEL.
    {.pacote = "AM", .arquivo = "CVC", .caso = "dono_de_outro_tipo", .mes = "05", .tamanhoEmp = 6},
    {"AM", "CVC", "sem_frota", "05"},
};

struct Arquivos2019 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Arquivos2019, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2019::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2019::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, Arquivos2019, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// A run of the log only writes nothing to the database: the machine
// registered in July and used in May is not stamped into May, yet read as
// stamped, so its record 10 is checked as in a full run, which stamps and
// reports it.
TEST(FrotaSoLog2019, ALogOnlyRunStampsNoRegistration)
{
    const TCasoMes maio{.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6};
    const ExecucaoAno::TSaida soLog = ExecucaoAno::Executa(Ano2019::kAno, Ano2019::kAno, maio, {}, nullptr,
                                                           [](TModuloGerador& dm) { dm.Apenas_Log = true; });
    const QString log = QString::fromUtf8(soLog.log);
    EXPECT_TRUE(log.contains(QStringLiteral("VEÍCULO RST2B34"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("(20) TIPO DO GASTO"))) << log.toStdString();
    const ExecucaoAno::TSaida completa = ExecucaoAno::Executa(Ano2019::kAno, maio);
    EXPECT_TRUE(QString::fromUtf8(completa.log).contains(QStringLiteral("VEÍCULO RST2B34")));
}

} // namespace ContasNotasFrotaGoldenTest2019_
