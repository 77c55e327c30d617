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

// BF's 22 lines and total, its cash the 20th to 22nd (cash and equivalents,
// the pension fund's, restitutable deposits); BP 71's amount after its two
// sources.
const ConciliacaoAM::TCamposFluxos kFluxos{.bfIngressos = {"10", 1, 22, 23},
                                           .bfDispendios = {"20", 1, 22, 23},
                                           .bfCaixa = 20,
                                           .bfCaixaCampos = 3,
                                           .bp71Valor = 3};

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
    // The revenue net of its deductions, the payables inscribed, the INSS withheld and the cash of 1 January; the
    // commitments, the INSS paid and the cash left.
    const QByteArray zeros = QByteArray("0,00;").repeated(14);
    EXPECT_EQ(Linhas("BF"), (QByteArrayList{"10;49150,00;6000,00;" + zeros.mid(5) + "44800,00;4050,00;155,00;0,00;13300,00;0,00;0,00;117455,00;",
                                            "20;54250,00;" + zeros + "0,00;0,00;200,00;0,00;63005,00;0,00;0,00;117455,00;"}));
    // The assets' total is added by the writer; two sources under the surplus.
    const QByteArrayList bp = Linhas("BP");
    ASSERT_EQ(bp.size(), 9);
    EXPECT_TRUE(bp[0].endsWith(";100000,00;0,00;163005,00;")) << bp[0].toStdString();
    EXPECT_EQ(bp[6], QByteArray("70;58600,00;"));
    EXPECT_EQ(bp[7], QByteArray("71;1500000;1500000;49600,00;"));
    EXPECT_EQ(bp[8], QByteArray("71;1540000;1540000;9000,00;"));
    const QByteArrayList dvp = Linhas("DVP");
    ASSERT_EQ(dvp.size(), 3);
    // The debt's update (1.875,42, financial) and the state tax debt recognised (84.500,00, tax) among the decreases:
    // 64.150,00 - 104.825,42.
    EXPECT_EQ(dvp[1], QByteArray("20;0,00;0,00;5450,00;1875,42;13000,00;0,00;84500,00;0,00;0,00;104825,42;"));
    EXPECT_EQ(dvp[2], QByteArray("30;-40675,42;"));
    // The long-term debt (the INSS agreement's 161.875,42 and the state's 84.500,00), the equity less the 160.000,00
    // owed on 1 January, the result the changes': assets 163.005,00 = liabilities 250.780,42 + equity -87.775,42.
    EXPECT_EQ(bp[1], QByteArray("20;355,00;0,00;4050,00;0,00;0,00;0,00;0,00;161875,42;0,00;0,00;84500,00;0,00;0,00;0,00;"
                                "0,00;-47100,00;0,00;0,00;0,00;0,00;0,00;-40675,42;0,00;0,00;163005,00;"));
    EXPECT_EQ(bp[3], QByteArray("40;4405,00;246375,42;250780,42;"));
    EXPECT_EQ(bp[4], QByteArray("50;-87775,42;"));
    // Tax, FPM and deposits in; services, transfers and deposits out: all the cash generated by operations.
    EXPECT_EQ(Linhas("DFC"), (QByteArrayList{"10;13150,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;51000,00;155,00;64305,00;",
                                             "20;1400,00;0,00;13000,00;200,00;14600,00;", "30;49705,00;",
                                             "40;0,00;0,00;0,00;0,00;", "50;0,00;0,00;0,00;0,00;", "60;0,00;",
                                             "70;0,00;0,00;0,00;0,00;", "80;0,00;0,00;0,00;", "90;0,00;", "100;49705,00;",
                                             "110;13300,00;63005,00;"}));
    // One small exercise: its totals are their lines', the balance sheet balances, the result is the changes', the
    // cash the demo's trial balance's (cash 380,00, banks 58.625,00 and 4.000,00).
    const QStringList identidades = ConciliacaoAM::Demonstracoes(FixturaDemo::Arquivo(dm.PathCSV, "BO"),
                                                                 FixturaDemo::Arquivo(dm.PathCSV, "BP"),
                                                                 FixturaDemo::Arquivo(dm.PathCSV, "DVP"), 6300500);
    EXPECT_TRUE(identidades.isEmpty()) << identidades.join(QLatin1Char('\n')).toStdString();
    // The cash flows are the balance sheet's: BF and DFC from 13.300,00 to BP's 63.005,00, the surplus by source.
    const QStringList fluxos = ConciliacaoAM::Fluxos(FixturaDemo::Arquivo(dm.PathCSV, "BF"),
                                                     FixturaDemo::Arquivo(dm.PathCSV, "DFC"),
                                                     FixturaDemo::Arquivo(dm.PathCSV, "BP"), kFluxos);
    EXPECT_TRUE(fluxos.isEmpty()) << fluxos.join(QLatin1Char('\n')).toStdString();
}

// BF's opening cash 100,00 with 50,00 in and 30,00 out leaves 120,00, 20,00 of it restitutable deposits (the third
// of the cash fields, after the pension fund's): DFC and BP the same; one figure wrong in each.
TEST(Fluxos2026, TheDepositsLeftAreCashToo)
{
    const QByteArray zeros = QByteArray("0;").repeated(18);
    const QByteArray bf = "10;50,00;" + zeros + "100,00;0;0;150,00;\r\n" + "20;30,00;" + zeros + "100,00;0;20,00;150,00;\r\n",
                     dfc = "30;20,00;\r\n60;0;\r\n90;0;\r\n100;20,00;\r\n110;100,00;120,00;\r\n",
                     bp = "10;120,00;0;0;0;0;0;0;0;0;0;0;0;120,00;\r\n30;120,00;0;120,00;\r\n40;20,00;0;20,00;\r\n"
                          "70;100,00;\r\n71;1500000;1500000;100,00;\r\n";
    EXPECT_EQ(ConciliacaoAM::Fluxos(bf, dfc, bp, kFluxos), QStringList());
    EXPECT_EQ(ConciliacaoAM::Fluxos(QByteArray(bf).replace("0;20,00;150,00", "0;10,00;140,00"), dfc, bp, kFluxos),
              (QStringList{QStringLiteral("BF: receipts 150,00, payments 140,00"),
                           QStringLiteral("DFC 110: cash 100,00 to 120,00, BF's 100,00 to 110,00"),
                           QStringLiteral("BF: closing cash 110,00, BP's 120,00")}));
}

} // namespace DemoDemonstracoesTest_
