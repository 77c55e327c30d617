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
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/TDM.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/testkit/ZipLido.h"

#include <QFile>
#include <gtest/gtest.h>

namespace DemoBalanceteTest2024_ {

using DemoBalancete2024 = DemoAno2024::Execucao;

// By hand, from the monthly package of May: the cash opens at CAIXA's 0,00,
// takes 300,00 in and 0,00 out and closes at 300,00; each bank account and
// source opens and closes as CTB's balances (4901/1500000 59.020,00 to
// 72.550,15, 4901/1706000 nil to 250.000,00, 4931/1500000 20.000,00 in and out,
// 7801/1540000 3.500,00 to 4.740,35, 7801/1542000 nil to 31.500,00); the
// revenue is REC's 306.220,50 and its deductions 3.210,00; EMP's 7.000,00,
// LQD's 6.800,00 and OPS's 6.500,00 move the resources. The expense is what
// balances May: the exits 51.030,00 and the revenue less its deductions, less
// the entries 347.600,50, give 6.440,00. The cash book before May: 4901 opens
// the year with 60.000,00, takes January's sale (2.500,00) and pays
// January's consultancy (2.500,00), and pays the INSS of March, 980,00, on 15
// April (the expense opens May with 3.480,00, the revenue with 2.500,00, the
// resources committed and used with January's 2.500,00); the equity is
// 4901's and 7801's openings, 63.500,00.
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
                             "10;111110600;00000000;62520,00;D;347300,50;51030,00;358790,50;D;\r\n"
                             "17;111110600;00000000;F;4901;1500000;0000;59020,00;D;44560,15;31030,00;72550,15;D;\r\n"
                             "17;111110600;00000000;F;4901;1706000;3110;0,00;D;250000,00;0,00;250000,00;D;\r\n"
                             "17;111110600;00000000;F;4931;1500000;0000;0,00;D;20000,00;20000,00;0,00;D;\r\n"
                             "17;111110600;00000000;F;7801;1540000;0000;3500,00;D;1240,35;0,00;4740,35;D;\r\n"
                             "17;111110600;00000000;F;7801;1542000;0000;0,00;D;31500,00;0,00;31500,00;D;\r\n"
                             "10;231110000;00000000;63500,00;C;0,00;0,00;63500,00;C;\r\n"
                             "10;311110100;00000000;3480,00;D;6440,00;0,00;9920,00;D;\r\n"
                             "10;411210100;00000000;2500,00;C;3210,00;306220,50;305510,50;C;\r\n"
                             "10;821110000;00000000;2500,00;D;7000,00;0,00;9500,00;D;\r\n"
                             "10;821120000;00000000;0,00;C;6800,00;7000,00;200,00;C;\r\n"
                             "10;821130000;00000000;0,00;C;6500,00;6800,00;300,00;C;\r\n"
                             "10;821140000;00000000;2500,00;C;0,00;6500,00;9000,00;C;\r\n"));
        EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
        EXPECT_EQ(conteudo->at(QStringLiteral("FUNDOS.CSV")), QByteArray("99;\r\n"));
        // The month's books: the cash, the bank accounts, the revenue and
        // the commitments as the monthly package of May sends them.
        const QStringList livros =
            ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(*dm, g, TdmGERA2024::tAM));
        EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    }
    dm.reset();
    TDM::DefineFabricaPCASP({});
}

// January by hand, from the monthly package of January: the cash opens at
// nil, takes the 300,00 drawn from 4901 on 12/01 and closes at 300,00; 4901
// on source 1500000 opens at 60.000,00, takes the sale's 2.500,00 and gives
// out the consultancy's 2.500,00 and the cash's 300,00, closing at
// 59.700,00; the revenue is REC's 2.500,00; EMP's, LQD's and OPS's 2.500,00
// move the resources.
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
    }
    dm.reset();
    TDM::DefineFabricaPCASP({});
}

} // namespace DemoBalanceteTest2024_
