// The demo's exercise 2024 (scripts/demo --ano 2024): the city hall's trial
// balance of May, its balances updated from January, run as the window runs
// it: each month carries the previous one's finals up to May, whose cash,
// bank accounts, revenue and resources are the monthly package's,
// 237110100 is left out for a city hall in May, the log stays empty and the
// package moves the journal lock to the month's last day.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/DemoAno2024.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/BalanceteFechado.h"
#include "generators/common/testkit/ConciliacaoBalancete.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/TDM.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/testkit/ZipLido.h"

#include <QFile>
#include <gtest/gtest.h>

namespace DemoBalanceteTest2024_ {

using DemoBalancete2024 = DemoAno2024::Execucao;

// By hand, from the monthly packages of January to May: the cash opens at
// CAIXA's 0,00, takes 300,00 in and closes at 300,00; each bank account and
// source opens and closes as CTB's balances (4901/1500000 1.143.645,31 to
// 1.161.175,46: January's 57.200,00, the 300,00 deposited back on 28/02,
// the collections of February to April (ISS 187.420,66, IPTU 412.350,00,
// IPVA 640.376,00 less its FUNDEB deduction 128.075,20, ITBI 96.730,00, less
// the IPTU restituted, 2.875,40) less
// the payments of 4304 (60.000,00, 980,00 of it withheld and paid to the
// INSS on 15/04), 4305 (40.000,00), 4705 (18.400,00, 1.020,00 of it
// withheld) and the payable 2117 (2.400,75); 4901/1600000 6.000,00 to
// 2.000,00 by the consortium's 4.000,00, 4901/1706000 nil to 250.000,00
// (CO 3110), 4901/1755000 January's sale, 2.500,00, 4931/1500000 20.000,00
// in and out, 7801/1540000 179.750,00 (3.500,00, March's FUNDEB
// 182.450,00, the payable 7815's 6.200,00 paid) to 180.990,35,
// 7801/1541000 April's VAAF 24.800,00, 7801/1542000 nil to 31.500,00).
// Every correction is booked apart: the revenue opens at 1.415.676,06 (the
// months' 1.418.551,46 less the IPTU restituted), takes REC's 306.700,50
// less ARC's 480,00 and, as its debit, the ISS restitution (3.210,00); the
// expense opens at 120.900,00 (the liquidations of January, 2.500,00,
// March, 60.000,00, and April, 58.400,00) and takes LQD's 6.800,00 less
// ALQ's 300,00; the suppliers open at 3.600,00 (the payables of earlier
// years, 12.200,75, less the 8.600,75 paid in March; the months'
// liquidations all paid) and owe 100,00 more (liquidated 6.800,00 and
// AOP's 100,00 returned, against ALQ's 300,00 and the payments' 6.500,00);
// the INSS withheld opens at April's 1.020,00 (withheld on 30/04; March's
// 980,00 withheld on 10/03 and paid on 15/04), paid on 20 May, and takes
// back AEX's 980,00: 980,00 as EXT closes. The INSS agreement owes
// 300.000,00 from the opening (221430100, unmoved to May: its next
// instalment is June's), and the state tax debt recognised on 10 May is a
// tax decrease (371140100) against the long-term tax obligations
// (224240100), 84.500,00: the 384.500,00 DDC's records 20 leave owed. The
// equity opens at the cash less those payables and the agreement,
// 242.700,75 D. The resources: the revenue less its
// restitution into the available ones (721110000 against 821110000), which
// the payables paid leave too; EMP 7.000,00 less ANL's 200,00 committed,
// LQD 6.800,00 less ALQ's 300,00 liquidated, OPS 6.500,00 less AOP's
// 100,00 used (opening at 120.900,00, January's 2.500,00 and the
// 118.400,00 of March and April).
TEST_F(DemoBalancete2024, MayUpdatedFromJanuaryLogsNothingAndMovesTheJournalLock)
{
    inst.CriaBasePCASP();
    Instala_PCASP();
    Abre(TdmGERA2024::tBALANCETE, Todos);
    {
        // "Atualizar Saldos antes de Gerar" ticked.
        dm->AtualizarSaldosAntes = true;
        ASSERT_TRUE(dm->confirmar(1)) << ditas();
        EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
        dialogos.Clear();
        const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2024::tBALANCETE, QStringLiteral("1")).Executar();
        ASSERT_TRUE(r.pacoteCriado);
        EXPECT_TRUE(r.travaGravada);
        EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"))
                      .toDate(),
                  QDate(2024, 5, 31));
        const auto conteudo = ZipLido::Conteudo(r.pacote);
        ASSERT_TRUE(conteudo.has_value());
        ASSERT_TRUE(conteudo->count(QStringLiteral("BALANCETE.CSV")));
        const QByteArray& balancete = conteudo->at(QStringLiteral("BALANCETE.CSV"));
        EXPECT_EQ(balancete,
                  QByteArray("10;111110100;00000000;0,00;D;300,00;0,00;300,00;D;\r\n"
                             "15;111110100;00000000;F;0,00;D;300,00;0,00;300,00;D;\r\n"
                             "10;111110600;00000000;1356695,31;D;347300,50;51030,00;1652965,81;D;\r\n"
                             "17;111110600;00000000;F;4901;1500000;0000;1143645,31;D;44560,15;27030,00;1161175,46;D;\r\n"
                             "17;111110600;00000000;F;4901;1600000;0000;6000,00;D;0,00;4000,00;2000,00;D;\r\n"
                             "17;111110600;00000000;F;4901;1706000;3110;0,00;D;250000,00;0,00;250000,00;D;\r\n"
                             "17;111110600;00000000;F;4901;1755000;0000;2500,00;D;0,00;0,00;2500,00;D;\r\n"
                             "17;111110600;00000000;F;4931;1500000;0000;0,00;D;20000,00;20000,00;0,00;D;\r\n"
                             "17;111110600;00000000;F;7801;1540000;0000;179750,00;D;1240,35;0,00;180990,35;D;\r\n"
                             "17;111110600;00000000;F;7801;1541000;0000;24800,00;D;0,00;0,00;24800,00;D;\r\n"
                             "17;111110600;00000000;F;7801;1542000;0000;0,00;D;31500,00;0,00;31500,00;D;\r\n"
                             "10;213110100;00000000;3600,00;C;6800,00;6900,00;3700,00;C;\r\n"
                             "10;218810101;00000000;1020,00;C;1020,00;980,00;980,00;C;\r\n"
                             "10;221430100;00000000;300000,00;C;0,00;0,00;300000,00;C;\r\n"
                             "10;224240100;00000000;0,00;C;0,00;84500,00;84500,00;C;\r\n"
                             "10;231110000;00000000;242700,75;D;0,00;0,00;242700,75;D;\r\n"
                             "10;311110100;00000000;120900,00;D;6800,00;300,00;127400,00;D;\r\n"
                             "10;371140100;00000000;0,00;D;84500,00;0,00;84500,00;D;\r\n"
                             "10;411210100;00000000;1415676,06;C;3210,00;306220,50;1718686,56;C;\r\n"
                             "10;721110000;00000000;1476575,31;D;306220,50;3210,00;1779585,81;D;\r\n"
                             "10;821110000;00000000;1355675,31;C;10210,00;306420,50;1651885,81;C;\r\n"
                             "10;821120000;00000000;0,00;C;7000,00;7300,00;300,00;C;\r\n"
                             "10;821130000;00000000;0,00;C;6800,00;6900,00;100,00;C;\r\n"
                             "10;821140000;00000000;120900,00;C;100,00;6500,00;127300,00;C;\r\n"));
        EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
        EXPECT_EQ(conteudo->at(QStringLiteral("FUNDOS.CSV")), QByteArray("99;\r\n"));
        // The month's books: the cash, the bank accounts and the revenue as
        // the monthly package of May sends them (the resources with their
        // corrections below).
        const QStringList livros = ConciliacaoAM::Balancete(
            balancete, ConciliacaoAM::Arquivos_Do_Mes(*dm, g, TdmGERA2024::tAM), {}, {ConciliacaoAM::Figura::Empenhos});
        EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
        // The debts DDC sends for May (its records 20's current balances)
        // are the liabilities the books carry.
        const QByteArray ddc =
            ConciliacaoAM::Arquivos_Do_Mes(*dm, g, TdmGERA2024::tAM, {"DDC"}).at(QStringLiteral("DDC.CSV"));
        EXPECT_EQ(ConciliacaoAM::Divida_No_Balancete(ddc, "20", balancete, {"221430100", "224240100"}), QStringList());
        // The year to date: May opens as January's to April's packages left
        // the resources and the revenue, and moves them by May's with its
        // annulments (ANL, ALQ, AOP); the payables of earlier years that
        // March pays (OPS 11 kind 3) move none of the exercise's.
        const std::vector<ConciliacaoAM::TArquivos> anteriores =
            ConciliacaoAM::Meses_Anteriores(*dm, g, TdmGERA2024::tAM);
        ASSERT_EQ(anteriores.size(), 4U);
        const QStringList execucao = ConciliacaoAM::Execucao(balancete, anteriores,
                                                             ConciliacaoAM::Execucao_Do_Mes(*dm, g, TdmGERA2024::tAM),
                                                             {.ops11Tipo = 5});
        EXPECT_TRUE(execucao.isEmpty()) << execucao.join(QLatin1Char('\n')).toStdString();
    }
    dm.reset();
    TDM::DefineFabricaPCASP({});
}

// January by hand, from the monthly package of January: the cash opens at
// nil, takes the 300,00 drawn from 4901 on 12/01 and closes at 300,00; 4901
// on source 1500000 opens at 60.000,00 and gives out the consultancy's
// 2.500,00 and the cash's 300,00, closing at 57.200,00, on 1755000 takes
// the sale's 2.500,00; the revenue is REC's 2.500,00; EMP's, LQD's and
// OPS's 2.500,00 move the resources.
TEST_F(DemoBalancete2024, JanuaryIsTheMonthlyPackageOfJanuary)
{
    inst.CriaBasePCASP();
    Instala_PCASP();
    Abre(TdmGERA2024::tBALANCETE, Todos);
    {
        g.comboMES.selecionar(0);
        dm->AtualizarSaldosAntes = true;
        ASSERT_TRUE(dm->confirmar(1)) << ditas();
        EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
        QFile f(dm->PathCSV + QStringLiteral("BALANCETE.CSV"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray balancete = f.readAll();
        EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
        const QStringList livros =
            ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(*dm, g, TdmGERA2024::tAM));
        EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString() << balancete.toStdString();
        const QStringList execucao =
            ConciliacaoAM::Execucao(balancete, {}, ConciliacaoAM::Execucao_Do_Mes(*dm, g, TdmGERA2024::tAM));
        EXPECT_TRUE(execucao.isEmpty()) << execucao.join(QLatin1Char('\n')).toStdString();
    }
    dm.reset();
    TDM::DefineFabricaPCASP({});
}

// The debt check on the 2024 layout: DDC's records 20 (current balance in
// field 16) against the trial balance's closing credits of the debt
// accounts; the May of the old rows, the state tax debt recognised but not
// booked, gives one line, and a record 30 of a pension fund is not read.
TEST(DividaNoBalancete2024, TheDebtsDdcSendsAreTheBooksLiabilities)
{
    const QByteArray ddc("20;02;PARC. 60 MESES;02082021;05; ;2;29979036000140; ;300000,00;0,00;0,00;0,00;0,00;0,00;"
                         "300000,00;\r\n"
                         "20;02;RECONHEC. DIVIDA;10052024;09; ;2;17155730000164; ;0,00;84500,00;0,00;0,00;0,00;0,00;"
                         "84500,00;\r\n"
                         "30;02;1;5000,00;5000,00;\r\n");
    const QByteArray devendo("10;221430100;00000000;300000,00;C;0,00;0,00;300000,00;C;\r\n"
                             "10;231110000;00000000;242700,75;D;0,00;0,00;242700,75;D;\r\n");
    EXPECT_EQ(ConciliacaoAM::Divida_No_Balancete(ddc, "20", devendo, {"221430100", "224240100"}),
              QStringList{QStringLiteral("consolidated debt: owed 384500,00, BALANCETE 300000,00")});
    const QByteArray escriturado = devendo + "10;224240100;00000000;0,00;C;0,00;84500,00;84500,00;C;\r\n";
    EXPECT_EQ(ConciliacaoAM::Divida_No_Balancete(ddc, "20", escriturado, {"221430100", "224240100"}), QStringList());
}

} // namespace DemoBalanceteTest2024_
