// The demo's exercise 2022 (scripts/demo --ano 2022): the city hall's trial
// balance of May, its balances updated from January: each month carries the
// previous one's finals up to May, 237110100 is left out for a city
// hall in May, the bank account of type 22 has its detail, and nothing is
// logged.
#include "generators/2022/tests/DemoAno2022.h"

#include "generators/common/testkit/BalanceteFechado.h"
#include "generators/common/testkit/ConciliacaoBalancete.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace DemoBalanceteTest2022_ {

struct DemoBalancete2022 : DemoAno2022::Maio {
    void SetUp() override
    {
        DemoAno2022::Carrega(inst);
        inst.CriaBasePCASP();
        Instala_PCASP();
        inst.CriaDM();
    }
    void TearDown() override { TDM::DefineFabricaPCASP({}); }
};

// By hand, from the monthly package of May: the cash opens at CAIXA's 0,00,
// takes 2.080,40 in and 50,00 out and closes at 2.030,40; each bank account and
// source opens and closes as CTB's balances (98001/100 10.000,00 to 200,00,
// 22010/100 1.120,00 in and out); the revenue is REC's 3.200,40 and its
// deductions 620,00; EMP's 71.000,00, LQD's 19.900,00 and OPS's 11.700,00 move
// the resources. The expense is what balances May: the exits 12.770,00 and the
// revenue less its deductions, less the entries 5.000,40, give 10.350,00. The
// cash book has no movement before May; the equity is 98001's 10.000,00 of 1
// January.
TEST_F(DemoBalancete2022, MayUpdatedFromJanuaryLogsNothing)
{
    const TCasoMes c{"BALANCETE", "BALANCETE", "demo", "05"};
    const std::unique_ptr<TdmGera2022> dm =
        Ano2022::Modulo(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/'));
    dm->AtualizarSaldosAntes = true;
    dm->Escrever_Arquivo(TdmGera2022::tBALANCETE, QStringLiteral("BALANCETE"));
    QFile f(dm->PathCSV + QStringLiteral("BALANCETE.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray balancete = f.readAll();
    EXPECT_EQ(balancete, QByteArray("10;111110100;00000000;0,00;D;2080,40;50,00;2030,40;D;\r\n"
                                    "15;111110100;00000000;F;0,00;D;2080,40;50,00;2030,40;D;\r\n"
                                    "10;111110600;00000000;10000,00;D;2920,00;12720,00;200,00;D;\r\n"
                                    "17;111110600;00000000;F;22010;100;0,00;D;1120,00;1120,00;0,00;D;\r\n"
                                    "17;111110600;00000000;F;98001;100;10000,00;D;1800,00;11600,00;200,00;D;\r\n"
                                    "10;231110000;00000000;10000,00;C;0,00;0,00;10000,00;C;\r\n"
                                    "10;311110100;00000000;0,00;D;10350,00;0,00;10350,00;D;\r\n"
                                    "10;411210100;00000000;0,00;C;620,00;3200,40;2580,40;C;\r\n"
                                    "10;821110000;00000000;0,00;C;71000,00;0,00;71000,00;D;\r\n"
                                    "22;821110000;00000000;F;21;0,00;C;71000,00;0,00;71000,00;D;\r\n"
                                    "10;821120000;00000000;0,00;C;19900,00;71000,00;51100,00;C;\r\n"
                                    "22;821120000;00000000;F;21;0,00;C;19900,00;71000,00;51100,00;C;\r\n"
                                    "10;821130000;00000000;0,00;C;11700,00;19900,00;8200,00;C;\r\n"
                                    "22;821130000;00000000;F;21;0,00;C;11700,00;19900,00;8200,00;C;\r\n"
                                    "10;821140000;00000000;0,00;C;0,00;11700,00;11700,00;C;\r\n"
                                    "22;821140000;00000000;F;21;0,00;C;0,00;11700,00;11700,00;C;\r\n"));
    EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
    // The month's books: the cash, the bank accounts, the revenue and the
    // commitments as the monthly package of May sends them.
    const QStringList livros = ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(*dm, g, TdmGera2022::tAM), ConciliacaoAM::Sem_CO());
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

} // namespace DemoBalanceteTest2022_
