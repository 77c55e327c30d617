// The demo's exercise 2019 (scripts/demo --ano 2019): the city hall's trial
// balance of May, its balances updated from January: each month carries the
// previous one's finals up to May, 237110100 is left out for a city
// hall in May, the bank account of type 22 has its detail by its court
// code, and nothing is logged.
#include "generators/2019/tests/DemoAno2019.h"

#include "generators/common/testkit/BalanceteFechado.h"
#include "generators/common/testkit/ConciliacaoBalancete.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace DemoBalanceteTest2019_ {

// Where the year's CTB, REC and OPS keep the fields the trial balance is
// read against.
const ConciliacaoAM::TLayout kLivro2019 = {.rec11CO = -1, .rec11Valor = 7, .recMenosArc = false, .ctb20Cec = -1, .ctb20Abertura = 4, .ops11Valor = 11};

struct DemoBalancete2019 : DemoAno2019::Maio {
    void SetUp() override
    {
        FixturaDemo::CarregaDoAnoUmAnoAntes(inst, QStringLiteral("2019"));
        inst.CriaBasePCASP();
        Instala_PCASP();
        inst.CriaDM();
    }
    void TearDown() override { TDM::DefineFabricaPCASP({}); }
};

// By hand, as the 2020 demo's (the suppliers 46.400,00, the guarantees
// 3.000,00, the expense 572.135,40, the resources opening at January and
// February's EMP less April's LQD and April's LQD less its OPS, March's and
// April's collections in 107001 less the FUNDEB's deductions and April's
// payments), with the FUNDEF court orders' 25.000,00 on 109001 (source 107)
// of 12 March: the banks open at the 2020 demo's 1.873.334,79 and 25.000,00
// more (1.898.334,79), the revenue at March's and April's REC, 2.383.834,79
// and 25.000,00 (2.408.834,79 C), the resources available at 25.000,00
// more, on that account's detail, less the schools' works the court orders
// committed on 20 March (commitment 1090, 8.000,00, which March's EMP
// sends): 107001 1.403.834,79 C, 109001 17.000,00 C, 1.420.834,79 C in all,
// 1.370.479,79 C at the end of May; committed 430.000,00 + 8.000,00 on
// 109001, 438.000,00 C, 479.250,00 C at the end of May, the year's
// liquidated 45.400,00 C (the 1.000,00 of 2018's payable 10601 liquidated in
// May on its own control accounts, 531100000 / 631x00000, as 2020's).
TEST_F(DemoBalancete2019, MayUpdatedFromJanuaryLogsNothing)
{
    const TCasoMes c{"BALANCETE", "BALANCETE", "demo", "05"};
    const std::unique_ptr<TdmGera2019> dm =
        Ano2019::Modulo(g, c, QStringLiteral("2019"), saida.path() + QLatin1Char('/'));
    dm->AtualizarSaldosAntes = true;
    dm->Escrever_Arquivo(TdmGera2019::tBALANCETE, QStringLiteral("BALANCETE"));
    QFile f(dm->PathCSV + QStringLiteral("BALANCETE.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray balancete = f.readAll();
    EXPECT_EQ(balancete, QByteArray("10;111110100;00000000;500,00;D;2380,40;50,00;2830,40;D;\r\n"
                                    "15;111110100;00000000;F;500,00;D;2380,40;50,00;2830,40;D;\r\n"
                                    "10;111110600;00000000;1898334,79;D;3500,00;6535,40;1895299,39;D;\r\n"
                                    "17;111110600;00000000;F;102001;100;0,00;D;1800,00;315,40;1484,60;D;\r\n"
                                    "17;111110600;00000000;F;107001;100;1192786,27;D;1600,00;520,00;1193866,27;D;\r\n"
                                    "17;111110600;00000000;F;107001;101;262198,11;D;100,00;1700,00;260598,11;D;\r\n"
                                    "17;111110600;00000000;F;107001;102;378350,41;D;0,00;4000,00;374350,41;D;\r\n"
                                    "17;111110600;00000000;F;107001;119;40000,00;D;0,00;0,00;40000,00;D;\r\n"
                                    "17;111110600;00000000;F;109001;107;25000,00;D;0,00;0,00;25000,00;D;\r\n"
                                    "10;213110100;00000000;40000,00;C;6035,40;12435,40;46400,00;C;\r\n"
                                    "10;218810400;00000000;0,00;C;400,00;3400,00;3000,00;C;\r\n"
                                    "10;231110000;00000000;10000,00;C;0,00;0,00;10000,00;C;\r\n"
                                    "10;311110100;00000000;560000,00;D;12335,40;200,00;572135,40;D;\r\n"
                                    "10;399110000;00000000;0,00;D;50,00;0,00;50,00;D;\r\n"
                                    "10;411210100;00000000;2408834,79;C;0,00;2080,40;2410915,19;C;\r\n"
                                    "10;531100000;00000000;1800,00;D;0,00;0,00;1800,00;D;\r\n"
                                    "14;531100000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2018010601;2018;1800,00;D;0,00;0,00;1800,00;D;\r\n"
                                    "10;631100000;00000000;1800,00;C;1300,00;0,00;500,00;C;\r\n"
                                    "14;631100000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2018010601;2018;1800,00;C;1300,00;0,00;500,00;C;\r\n"
                                    "10;631300000;00000000;0,00;C;0,00;1000,00;1000,00;C;\r\n"
                                    "14;631300000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2018010601;2018;0,00;C;0,00;1000,00;1000,00;C;\r\n"
                                    "10;631900000;00000000;0,00;C;0,00;300,00;300,00;C;\r\n"
                                    "14;631900000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2018010601;2018;0,00;C;0,00;300,00;300,00;C;\r\n"
                                    "10;721110000;00000000;2418834,79;D;2080,40;50,00;2420865,19;D;\r\n"
                                    "10;821110000;00000000;1420834,79;C;52735,40;2380,40;1370479,79;C;\r\n"
                                    "22;821110000;00000000;F;107001;1403834,79;C;52735,40;2380,40;1353479,79;C;\r\n"
                                    "22;821110000;00000000;F;109001;17000,00;C;0,00;0,00;17000,00;C;\r\n"
                                    "10;821120000;00000000;438000,00;C;11635,40;52885,40;479250,00;C;\r\n"
                                    "22;821120000;00000000;F;107001;430000,00;C;11635,40;52885,40;471250,00;C;\r\n"
                                    "22;821120000;00000000;F;109001;8000,00;C;0,00;0,00;8000,00;C;\r\n"
                                    "10;821130000;00000000;40000,00;C;6035,40;11435,40;45400,00;C;\r\n"
                                    "22;821130000;00000000;F;107001;40000,00;C;6035,40;11435,40;45400,00;C;\r\n"
                                    "10;821140000;00000000;520000,00;C;100,00;5835,40;525735,40;C;\r\n"
                                    "22;821140000;00000000;F;107001;520000,00;C;100,00;5835,40;525735,40;C;\r\n"));
    EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
    // The month's books: the cash, the bank accounts, the revenue and the
    // commitments as the monthly package of May sends them.
    const QStringList livros = ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(*dm, g, TdmGera2019::tAM), kLivro2019,
                                                        {ConciliacaoAM::Figura::Empenhos});
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // The year to date: the openings are January to April's packages, May moves by its own with its corrections.
    const QStringList execucao = ConciliacaoAM::Execucao(balancete, ConciliacaoAM::Meses_Anteriores(*dm, g, TdmGera2019::tAM),
                                                         ConciliacaoAM::Execucao_Do_Mes(*dm, g, TdmGera2019::tAM), ExercicioTresDigitos::Execucao(7, 4));
    EXPECT_TRUE(execucao.isEmpty()) << execucao.join(QLatin1Char('\n')).toStdString();
    // The carried-over payables' controls, January to May: cancelled as RSP, liquidated as LQD's kind 2, paid as OPS's
    // kinds 3 and 4.
    const QStringList restos =
        ConciliacaoAM::Restos(balancete, ConciliacaoAM::Restos_Do_Ano(*dm, g, TdmGera2019::tAM), ExercicioTresDigitos::kRestos);
    EXPECT_TRUE(restos.isEmpty()) << restos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

} // namespace DemoBalanceteTest2019_
