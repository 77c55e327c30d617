// The 2024 bank and cash files against their golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with the
// year's clock, the file compared byte for byte and the log rows as text.
// The cases the other years write alike are in generators/anos.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace BancoGoldenTest_ {

const TCasoMes kCasos[] = {
    // January: a transfer inside an account from a source of group 704 to
    // one of group 720 is sent as a "94" exit and entry naming the 704
    // source, and not as a movement of the month.
    {"AM", "CTB", "janeiro", "01"},
    // The accounts opened in the month with their checks, one at an agency
    // not registered; a revenue whose CO code is not one of the year's; a
    // source of group 704 that does not move; a movement before its
    // account's opening; every record 31 after the records 30.
    {"AM", "CTB", "maio", "05"},
    // December: the balances of an account without movement; the listing
    // goes beside the file.
    {"AM", "CTB", "dezembro", "12"},
    // Two accounts whose codes differ only in letter case: each its own
    // balance and movement, in the codes' order as spelled.
    {"AM", "CTB", "codigos_em_caixas", "05"},
    // One credit order with a line on each of two accounts, only the first
    // an inter-body transfer: "12" on the first account alone.
    {"AM", "CTB", "ordem_em_duas_contas", "05"},
    // An account closed in March whose detail stays open: neither its
    // balance nor May's fee is sent, only the open account's deposit.
    {"AM", "CTB", "conta_encerrada", "05"},
    // Two collecting agents' accounts that receive in May, the second a cash
    // account: only the bank account's records 30 and 31 are sent.
    {"AM", "CTB", "agente_de_caixa", "05"},
    // January: a source of group 720 opens under its old code of group 704
    // and moves by two "94" movements; one of group 721 without opening
    // balance keeps the month's movement once.
    {"AM", "CAIXA", "janeiro_fontes_antigas", "01"},
    // A month whose cash moves but ends where it began sends "99;".
    {"AM", "CAIXA", "saldo_zerado_com_movimento", "05"},
    // Items of either side without cheque number are sent without one.
    {"AM", "CONCIBANC", "sem_numero", "05"},
};

struct ArquivosBanco2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosBanco2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosBanco2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// Whether the bank-accounts file of the case leaves the listing of the
// accounts for the bank statements in the package's folder.
bool Deixa_Listagem(const TCasoMes& c)
{
    TestInstalacao inst{QStringLiteral("2024"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2024::kAno.agora};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    const QString fixturas = Ano2024::kAno.pasta + QStringLiteral("fixtures/AM/");
    FixturaSQL::Carrega(inst, fixturas, QStringLiteral("base.sql"));
    FixturaSQL::Carrega(inst, fixturas, QStringLiteral("CTB/") + QString::fromLatin1(c.caso) + QStringLiteral(".sql"));
    inst.CriaDM();
    const auto dm = Ano2024::Modulo(g, c, QStringLiteral("2024"), saida.path() + QLatin1Char('/'));
    dm->Escrever_Arquivo(TdmGERA2024::tAM, QStringLiteral("CTB"));
    return QFile::exists(dm->PathCSV + QStringLiteral("Listagem_da_Contas_Bancarias_para_Extrato_Bancario_2024.pdf"));
}

TEST(ListagemExtratos2024, OnlyDecemberLeavesTheListing)
{
    EXPECT_TRUE(Deixa_Listagem({"AM", "CTB", "dezembro", "12"}));
    EXPECT_FALSE(Deixa_Listagem({"AM", "CTB", "maio", "05"}));
}

} // namespace BancoGoldenTest_
