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

// By hand, as the 2020 demo's (the suppliers 6.400,00, the guarantees 3.000,00,
// the expense 12.135,40, the resources opening at January and February's
// EMP less April's LQD), with the FUNDEF court orders' 25.000,00 on 109001
// (source 107) of 12 March: the banks open at 35.000,00, the revenue at
// March's REC 25.000,00, the resources available at 25.000,00 more, on
// that account's detail (955.000,00 D in all).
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
    EXPECT_EQ(balancete, QByteArray("10;111110100;00000000;500,00;D;2380,40;170,00;2710,40;D;\r\n"
                                    "15;111110100;00000000;F;500,00;D;2380,40;170,00;2710,40;D;\r\n"
                                    "10;111110600;00000000;35000,00;D;3500,00;6415,40;32084,60;D;\r\n"
                                    "17;111110600;00000000;F;102001;100;0,00;D;1800,00;315,40;1484,60;D;\r\n"
                                    "17;111110600;00000000;F;107001;100;3000,00;D;1600,00;400,00;4200,00;D;\r\n"
                                    "17;111110600;00000000;F;107001;101;2000,00;D;100,00;1700,00;400,00;D;\r\n"
                                    "17;111110600;00000000;F;107001;102;5000,00;D;0,00;4000,00;1000,00;D;\r\n"
                                    "17;111110600;00000000;F;109001;107;25000,00;D;0,00;0,00;25000,00;D;\r\n"
                                    "10;213110100;00000000;0,00;C;6035,40;12435,40;6400,00;C;\r\n"
                                    "10;218810400;00000000;0,00;C;400,00;3400,00;3000,00;C;\r\n"
                                    "10;231110000;00000000;10500,00;C;0,00;0,00;10500,00;C;\r\n"
                                    "10;311110100;00000000;0,00;D;12335,40;200,00;12135,40;D;\r\n"
                                    "10;399110000;00000000;0,00;D;50,00;0,00;50,00;D;\r\n"
                                    "10;411210100;00000000;25000,00;C;0,00;2080,40;27080,40;C;\r\n"
                                    "10;721110000;00000000;35000,00;D;2080,40;50,00;37030,40;D;\r\n"
                                    "10;821110000;00000000;955000,00;D;52735,40;2380,40;1005355,00;D;\r\n"
                                    "22;821110000;00000000;F;107001;980000,00;D;52735,40;2380,40;1030355,00;D;\r\n"
                                    "22;821110000;00000000;F;109001;25000,00;C;0,00;0,00;25000,00;C;\r\n"
                                    "10;821120000;00000000;430000,00;C;12635,40;52885,40;470250,00;C;\r\n"
                                    "22;821120000;00000000;F;107001;430000,00;C;12635,40;52885,40;470250,00;C;\r\n"
                                    "10;821130000;00000000;560000,00;C;5915,40;12435,40;566520,00;C;\r\n"
                                    "22;821130000;00000000;F;107001;560000,00;C;5915,40;12435,40;566520,00;C;\r\n"
                                    "10;821140000;00000000;0,00;C;100,00;5715,40;5615,40;C;\r\n"
                                    "22;821140000;00000000;F;107001;0,00;C;100,00;5715,40;5615,40;C;\r\n"));
    EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
    // The month's books: the cash, the bank accounts, the revenue and the
    // commitments as the monthly package of May sends them.
    const QStringList livros = ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(*dm, g, TdmGera2019::tAM), kLivro2019,
                                                        {ConciliacaoAM::Figura::Empenhos});
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // The year to date: the openings are January to April's packages, May moves by its own with its corrections.
    const QStringList execucao = ConciliacaoAM::Execucao(balancete, ConciliacaoAM::Meses_Anteriores(*dm, g, TdmGera2019::tAM),
                                                         ConciliacaoAM::Execucao_Do_Mes(*dm, g, TdmGera2019::tAM), ExercicioTresDigitos::Execucao(7));
    EXPECT_TRUE(execucao.isEmpty()) << execucao.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

} // namespace DemoBalanceteTest2019_
