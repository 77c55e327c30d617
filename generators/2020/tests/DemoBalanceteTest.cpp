// The demo's exercise 2020 (scripts/demo --ano 2020): the city hall's trial
// balance of May, its balances updated from January: each month carries the
// previous one's finals up to May, 237110100 is left out for a city
// hall in May, the bank account of type 22 has its detail by its court
// code, and nothing is logged.
#include "generators/2020/tests/DemoAno2020.h"

#include "generators/common/testkit/BalanceteFechado.h"
#include "generators/common/testkit/ConciliacaoBalancete.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace DemoBalanceteTest2020_ {

// Where the year's CTB, REC and OPS keep the fields the trial balance is
// read against.
const ConciliacaoAM::TLayout kLivro2020 = {.rec11CO = -1, .rec11Valor = 7, .recMenosArc = false, .ctb20Cec = -1, .ctb20Abertura = 4, .ops11Valor = 11};

struct DemoBalancete2020 : DemoAno2020::Maio {
    void SetUp() override
    {
        FixturaDemo::CarregaDoAno(inst, QStringLiteral("2020"));
        inst.CriaBasePCASP();
        Instala_PCASP();
        inst.CriaDM();
    }
    void TearDown() override { TDM::DefineFabricaPCASP({}); }
};

// By hand, from January to May's packages: the cash opens at CAIXA's 500,00
// (its supply of 5 April, drawn from 107001/100), takes 2.380,40 in and
// 50,00 out and closes at 2.830,40; each bank account and source opens and
// closes as CTB's balances: 107001 opens the year at 3.000,00 / 2.000,00 /
// 5.000,00 (100 / 101 / 102) and takes March's and April's collections, each
// split as the budget splits its nature (IPTU, ISS, IRRF and FPM 60 / 25 /
// 15 %; ICMS 677.336,57 / 225.778,85 to 101 and 102; FUNDEB 40.000,00 to
// 119), less the FUNDEB's fifth of the ICMS (180.623,08) and of the FPM
// (362.468,00) from 101, and pays April's orders 1051 to 1053 (370.000,00 of
// 101, 150.000,00 of 102): May opens 1.192.786,27 / 262.198,11 / 378.350,41
// / 40.000,00 and closes as CTB (1.193.866,27 / 260.598,11 / 374.350,41 /
// 40.000,00), 102001/100 nil to 1.484,60; the equity the 10.000,00 of 1
// January. The suppliers open at April's LQD 560.000,00 less its OPS
// 520.000,00, take LQD's 12.335,40 and AOP's 100,00, give back ALQ's 200,00
// and OPS's 5.835,40 (with the advance of 120,00 for small expenses):
// 46.400,00; the guarantees
// 1.500,00 + 1.800,00 + 100,00 less 400,00: 3.000,00 as EXT holds; the
// expense is LQD less ALQ, 560.000,00 + 12.135,40; the revenue opens at
// March's and April's REC (2.926.925,87 less the deductions 543.091,08:
// 2.383.834,79) and takes May's 2.080,40, its reversal 50,00 another
// decrease. The resources open at January and February's EMP (990.000,00)
// less April's LQD (560.000,00): 430.000,00 committed, April's LQD less its
// OPS 40.000,00 liquidated, 520.000,00 used; the available 10.000,00 of 1
// January and the 2.383.834,79 collected less the 990.000,00 committed
// (1.403.834,79 C); May's EMP 52.435,40 + EMP 20 250,00 + ALQ 200,00 commit,
// ANL 300,00 + the year's LQD 11.335,40 leave (471.250,00 C); the year's
// LQD + AOP 11.435,40 are liquidated, ALQ + OPS 6.035,40 leave (45.400,00
// C); OPS 5.835,40 used, AOP 100,00 back; the available ends May at
// 1.353.479,79 C. The payable of 2019 (10601) is its own control: inscribed
// 1.800,00 (531100000 D, 631100000 C), 300,00 cancelled by RSP (631900000)
// and 1.000,00 liquidated by LQD's kind 2 (631300000), 500,00 still to
// liquidate; the suppliers' 46.400,00 are the year's 45.400,00 and it.
TEST_F(DemoBalancete2020, MayUpdatedFromJanuaryLogsNothing)
{
    const TCasoMes c{"BALANCETE", "BALANCETE", "demo", "05"};
    const std::unique_ptr<TdmGera2020> dm =
        Ano2020::Modulo(g, c, QStringLiteral("2020"), saida.path() + QLatin1Char('/'));
    dm->AtualizarSaldosAntes = true;
    dm->Escrever_Arquivo(TdmGera2020::tBALANCETE, QStringLiteral("BALANCETE"));
    QFile f(dm->PathCSV + QStringLiteral("BALANCETE.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray balancete = f.readAll();
    EXPECT_EQ(balancete, QByteArray("10;111110100;00000000;500,00;D;2380,40;50,00;2830,40;D;\r\n"
                                    "15;111110100;00000000;F;500,00;D;2380,40;50,00;2830,40;D;\r\n"
                                    "10;111110600;00000000;1873334,79;D;3500,00;6535,40;1870299,39;D;\r\n"
                                    "17;111110600;00000000;F;102001;100;0,00;D;1800,00;315,40;1484,60;D;\r\n"
                                    "17;111110600;00000000;F;107001;100;1192786,27;D;1600,00;520,00;1193866,27;D;\r\n"
                                    "17;111110600;00000000;F;107001;101;262198,11;D;100,00;1700,00;260598,11;D;\r\n"
                                    "17;111110600;00000000;F;107001;102;378350,41;D;0,00;4000,00;374350,41;D;\r\n"
                                    "17;111110600;00000000;F;107001;119;40000,00;D;0,00;0,00;40000,00;D;\r\n"
                                    "10;213110100;00000000;40000,00;C;6035,40;12435,40;46400,00;C;\r\n"
                                    "10;218810400;00000000;0,00;C;400,00;3400,00;3000,00;C;\r\n"
                                    "10;231110000;00000000;10000,00;C;0,00;0,00;10000,00;C;\r\n"
                                    "10;311110100;00000000;560000,00;D;12335,40;200,00;572135,40;D;\r\n"
                                    "10;399110000;00000000;0,00;D;50,00;0,00;50,00;D;\r\n"
                                    "10;411210100;00000000;2383834,79;C;0,00;2080,40;2385915,19;C;\r\n"
                                    "10;531100000;00000000;1800,00;D;0,00;0,00;1800,00;D;\r\n"
                                    "14;531100000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2019010601;2019;1800,00;D;0,00;0,00;1800,00;D;\r\n"
                                    "10;631100000;00000000;1800,00;C;1300,00;0,00;500,00;C;\r\n"
                                    "14;631100000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2019010601;2019;1800,00;C;1300,00;0,00;500,00;C;\r\n"
                                    "10;631300000;00000000;0,00;C;0,00;1000,00;1000,00;C;\r\n"
                                    "14;631300000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2019010601;2019;0,00;C;0,00;1000,00;1000,00;C;\r\n"
                                    "10;631900000;00000000;0,00;C;0,00;300,00;300,00;C;\r\n"
                                    "14;631900000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2019010601;2019;0,00;C;0,00;300,00;300,00;C;\r\n"
                                    "10;721110000;00000000;2393834,79;D;2080,40;50,00;2395865,19;D;\r\n"
                                    "10;821110000;00000000;1403834,79;C;52735,40;2380,40;1353479,79;C;\r\n"
                                    "22;821110000;00000000;F;107001;1403834,79;C;52735,40;2380,40;1353479,79;C;\r\n"
                                    "10;821120000;00000000;430000,00;C;11635,40;52885,40;471250,00;C;\r\n"
                                    "22;821120000;00000000;F;107001;430000,00;C;11635,40;52885,40;471250,00;C;\r\n"
                                    "10;821130000;00000000;40000,00;C;6035,40;11435,40;45400,00;C;\r\n"
                                    "22;821130000;00000000;F;107001;40000,00;C;6035,40;11435,40;45400,00;C;\r\n"
                                    "10;821140000;00000000;520000,00;C;100,00;5835,40;525735,40;C;\r\n"
                                    "22;821140000;00000000;F;107001;520000,00;C;100,00;5835,40;525735,40;C;\r\n"));
    EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
    // The month's books: the cash, the bank accounts and the revenue as the monthly package of May sends them (the
    // resources, net of May's corrections, below).
    const QStringList livros = ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(*dm, g, TdmGera2020::tAM), kLivro2020,
                                                        {ConciliacaoAM::Figura::Empenhos});
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // The year to date: the openings are January to April's packages, May moves by its own with its corrections.
    const QStringList execucao = ConciliacaoAM::Execucao(balancete, ConciliacaoAM::Meses_Anteriores(*dm, g, TdmGera2020::tAM),
                                                         ConciliacaoAM::Execucao_Do_Mes(*dm, g, TdmGera2020::tAM), ExercicioTresDigitos::Execucao(7, 4));
    EXPECT_TRUE(execucao.isEmpty()) << execucao.join(QLatin1Char('\n')).toStdString();
    // The carried-over payables' controls, January to May: cancelled as RSP, liquidated as LQD's kind 2, paid as OPS's
    // kinds 3 and 4.
    const QStringList restos =
        ConciliacaoAM::Restos(balancete, ConciliacaoAM::Restos_Do_Ano(*dm, g, TdmGera2020::tAM), ExercicioTresDigitos::kRestos);
    EXPECT_TRUE(restos.isEmpty()) << restos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

} // namespace DemoBalanceteTest2020_
