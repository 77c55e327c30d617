// The demo database of scripts/demo: the five statement files of 2026 carry
// the consolidated sheets the demo stores, without a warning or an error.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/common/tests/TelaGravador.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace DemoDemonstracoesTest_ {

class DemoExercicio : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixturaDemo::Carrega(inst);
        inst.CriaDM();
        m_dm.emplace();
        TdmGERA2026& dm = *m_dm;
        dm.tela = g.tela();
        dm.iniciaForm();
        dm.CodEntidade = 1;
        dm.FazPrefeitura = true;
        dm.CodigoSicom = QStringLiteral("02");
        dm.tipoOrgao = QStringLiteral("02");
        dm.AnoAtu = QStringLiteral("2026");
        dm.mesAtu = QStringLiteral("12");
        dm.DataINI = QStringLiteral("01.12.2026");
        dm.DataFIM = QStringLiteral("31.12.2026");
        dm.tipoDCASP = QStringLiteral("CONSOLIDADO");
        dm.PathCSV = saida.path() + QLatin1Char('/');
        for (const QString& item : Perfil2026().tipos[TdmGERA2026::tDCASP].itens)
            g.checkTXT.adicionar(item, true);
        dm.Iniciar_Log_Execucao();
    }

    // The file's lines, without their CR LF (each must have one).
    QByteArrayList Linhas(const char* nome) const
    {
        const QByteArray conteudo = FixturaDemo::Arquivo(m_dm->PathCSV, nome);
        QByteArrayList linhas;
        for (const QByteArray& l : conteudo.split('\n'))
            if (!l.isEmpty()) {
                EXPECT_TRUE(l.endsWith('\r')) << nome;
                linhas << l.chopped(1);
            }
        return linhas;
    }

    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2027, 2, 10), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGERA2026> m_dm;
};

TEST_F(DemoExercicio, EachStatementCarriesItsConsolidatedSheetsWithoutWarnings)
{
    TdmGERA2026& dm = *m_dm;
    for (const char* arquivo : {"BO", "BF", "BP", "DVP", "DFC"}) {
        dm.Escrever_Arquivo(TdmGERA2026::tDCASP, QString::fromLatin1(arquivo));
        // The record bar ends full: one part per record type, whatever other sheets the store holds.
        EXPECT_GT(g.progParcial.t, 0);
        EXPECT_EQ(g.progParcial.f, g.progParcial.t);
    }
    QStringList log;
    for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
        log << dm.CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString() + QStringLiteral(" | ")
                   + dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();

    // Records 10 and 30 in three phases, 20 in two, 40 and 50 in one.
    const QByteArrayList bo = Linhas("BO");
    ASSERT_EQ(bo.size(), 10);
    EXPECT_TRUE(bo[0].startsWith("10;1;845000,00;0,00;")) << bo[0].toStdString();
    EXPECT_EQ(bo[3], QByteArray("20;2;0,00;0,00;"));
    EXPECT_EQ(bo[4], QByteArray("20;3;0,00;0,00;"));
    // The receipts' 22 amounts of 2500 times their place plus 0,50 add up to the total.
    const QByteArrayList bf = Linhas("BF");
    ASSERT_EQ(bf.size(), 2);
    EXPECT_TRUE(bf[0].startsWith("10;2500,50;5000,50;")) << bf[0].toStdString();
    EXPECT_TRUE(bf[0].endsWith(";55000,50;632511,00;")) << bf[0].toStdString();
    // The assets' total is added by the writer; two sources under the surplus.
    const QByteArrayList bp = Linhas("BP");
    ASSERT_EQ(bp.size(), 9);
    EXPECT_TRUE(bp[0].endsWith(";100000,00;0,00;157005,00;")) << bp[0].toStdString();
    EXPECT_EQ(bp[6], QByteArray("70;52600,00;"));
    EXPECT_EQ(bp[7], QByteArray("71;1500000;1500000;49600,00;"));
    EXPECT_EQ(bp[8], QByteArray("71;1540000;1540000;3000,00;"));
    const QByteArrayList dvp = Linhas("DVP");
    ASSERT_EQ(dvp.size(), 3);
    EXPECT_EQ(dvp[2], QByteArray("30;39700,00;"));
    const QByteArrayList dfc = Linhas("DFC");
    ASSERT_EQ(dfc.size(), 11);
    EXPECT_EQ(dfc[9], QByteArray("100;4000,75;"));
    EXPECT_EQ(dfc[10], QByteArray("110;4000,75;8000,75;"));
    // One small exercise: its totals are their lines', the balance sheet balances, the result is the changes', the
    // cash the demo's trial balance's (cash 380,00, banks 52.625,00 and 4.000,00).
    const QStringList identidades = ConciliacaoAM::Demonstracoes(FixturaDemo::Arquivo(dm.PathCSV, "BO"),
                                                                 FixturaDemo::Arquivo(dm.PathCSV, "BP"),
                                                                 FixturaDemo::Arquivo(dm.PathCSV, "DVP"), 5700500);
    EXPECT_TRUE(identidades.isEmpty()) << identidades.join(QLatin1Char('\n')).toStdString();
}

} // namespace DemoDemonstracoesTest_
