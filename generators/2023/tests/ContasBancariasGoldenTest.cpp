// The 2023 bank-accounts file against its golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the year's writer run with the
// year's clock (January's after the run's preparation), the file compared
// byte for byte and the log rows as text. The months the other years write
// alike are in generators/anos.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/TDM.h"
#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ContasBancariasGoldenTest2023_ {

const TCasoMes kCasos[] = {
    // Accounts opened, changed and closed; a revenue valued by its two
    // entries, a fee, an application between two accounts, a source of
    // group 704 that moves; the collecting agent's movement of the 1st out
    // of its record 31 opening.
    {"AM", "CTB", "maio", "05"},
    // Two details of one account, the second without funding source: its
    // records 20 and 21 with the source blank, each with its warning.
    {"AM", "CTB", "detalhe_sem_fonte", "05"},
    // A deposit of May without its detail's key: in the movements, not in
    // the balances, with its warning.
    {"AM", "CTB", "lancamento_sem_detalhe", "05"},
    // January: the replacing detail's balance under its old source and its
    // new one, the opening amounts moved by "94" movements, the 1st in the
    // opening balances.
    {"AM", "CTB", "janeiro", "01"},
    // December: the balances of an account without movement; the listing
    // goes beside the file.
    {"AM", "CTB", "dezembro", "12"},
    // The chamber: its monthly share is no inter-body transfer; an
    // application's 114 detail of ISF "F" is of kind "1".
    {"AM", "CTB", "camara", "05", 2, "01"},
    // Nothing to report: "99;".
    {"AM", "CTB", "vazio", "05"},
    // The checks: a deposit that differs from its credit order, a transfer
    // between sources, a movement before its account's opening, an account
    // opened without a name; the lines are written all the same.
    {"AM", "CTB", "verificacoes", "05"},
    // 2024's two codes differing only in letter case a year earlier: each
    // its own balance and movement, in the codes' order as spelled.
    {"AM", "CTB", "codigos_em_caixas", "05"},
    // One credit order with a line on each of two accounts, only the first
    // an inter-body transfer: "12" on the first account alone.
    {"AM", "CTB", "ordem_em_duas_contas", "05"},
    // An account closed in March whose detail stays open: its balance and
    // May's fee are sent, beside an open account's deposit.
    {"AM", "CTB", "conta_encerrada", "05"},
    // 2026's accounts changed, opened with an agreement, closed and
    // reopened: the account closed in March, its detail open, sends its
    // balance.
    {"AM", "CTB", "alteradas_encerradas", "05"},
};

// The run's preparations of the type, then what the window binds.
void Preparacoes(TModuloGerador& dm)
{
    for (const TEscreveArquivo& p : Perfil2023().tipos[TdmGera2023::tAM].preparacoes)
        p(dm);
}

struct ArquivosContasBancarias2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosContasBancarias2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, Ano2023::kAno, c, {}, nullptr, &Preparacoes);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosContasBancarias2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// The January fixture on a fresh installation, and a module of the month
// `mes` with CTB ticked or not.
struct FontesAnteriores2023 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2023"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2023::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        const QString fixturas = Ano2023::kAno.pasta + QStringLiteral("fixtures/AM/");
        FixturaSQL::Carrega(inst, fixturas, QStringLiteral("base.sql"));
        FixturaSQL::Carrega(inst, fixturas, QStringLiteral("CTB/janeiro.sql"));
        inst.CriaDM();
    }
    std::unique_ptr<TdmGera2023> Modulo(const char* mes, bool comCTB)
    {
        auto dm = Ano2023::Modulo(g, {"AM", "CTB", "janeiro", mes}, QStringLiteral("2023"),
                                  saida.path() + QLatin1Char('/'));
        if (!comCTB)
            for (int i = 0; i < g.checkTXT.itens.size(); ++i)
                if (g.checkTXT.itens[i].startsWith(QLatin1String("5.23")))
                    g.checkTXT.marcados[i] = false;
        return dm;
    }
    // "conta/detalhe=old code" of every detail, in key order.
    QString Antigas()
    {
        QStringList r;
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT CONTA, CONTAD, FONTE_TCE_ANT FROM DESCON_DETALHE ORDER BY CONTA, CONTAD"));
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("CONTA")).AsString() + QLatin1Char('/')
                     + q.FieldByName(QStringLiteral("CONTAD")).AsString() + QLatin1Char('=')
                     + q.FieldByName(QStringLiteral("FONTE_TCE_ANT")).AsString();
        q.Close();
        return r.join(QLatin1Char(' '));
    }
};

// January with CTB ticked: the details that replace none lose their old
// code, the entity's and the chamber's alike; the replacing one keeps it.
TEST_F(FontesAnteriores2023, JanuaryClearsTheOldCodeOfDetailsThatReplaceNone)
{
    const QString antes = QStringLiteral("301/1=0100018 301/2=0100019 302/1=0100020");
    ASSERT_EQ(Antigas(), antes);
    Preparacoes(*Modulo("01", true));
    EXPECT_EQ(Antigas(), QStringLiteral("301/1=0100018 301/2= 302/1="));
}

// Another month, or CTB not ticked: nothing is written.
TEST_F(FontesAnteriores2023, OtherMonthsAndAnUntickedFileLeaveTheOldCodes)
{
    const QString antes = QStringLiteral("301/1=0100018 301/2=0100019 302/1=0100020");
    Preparacoes(*Modulo("05", true));
    EXPECT_EQ(Antigas(), antes);
    Preparacoes(*Modulo("01", false));
    EXPECT_EQ(Antigas(), antes);
}

// The preparation is the AM type's first.
TEST(PreparacoesAM2023, TheOldSourcesOfTheBankAccountsComeFirst)
{
    const auto& preparacoes = Perfil2023().tipos[TdmGera2023::tAM].preparacoes;
    ASSERT_FALSE(preparacoes.empty());
    EXPECT_EQ(*preparacoes.front().target<void (*)(TModuloGerador&)>(), &TdmGera2023::Preparar_Fontes_Anteriores_CTB);
}

// Only December leaves the listing of the accounts for the bank statements
// beside the file.
TEST(ListagemExtratos2023, OnlyDecemberLeavesTheListing)
{
    const QStringList listagem{QStringLiteral("Listagem_da_Contas_Bancarias_para_Extrato_Bancario_2023.pdf")};
    EXPECT_EQ(ExecucaoAno::Executa(Ano2023::kAno, {"AM", "CTB", "dezembro", "12"}).outros, listagem);
    EXPECT_EQ(ExecucaoAno::Executa(Ano2023::kAno, {"AM", "CTB", "maio", "05"}).outros, QStringList());
}

} // namespace ContasBancariasGoldenTest2023_
