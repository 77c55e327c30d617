// The demo's exercise 2019 (scripts/demo --ano 2019): the city hall's trial
// balance of May, its balances updated from January: each month carries the
// previous one's finals up to May, 237110100 is left out for a city
// hall in May, the bank account of type 22 has its detail by its court
// code, and nothing is logged.
#include "generators/2019/tests/DemoAno2019.h"

#include "generators/common/testkit/BalanceteFechado.h"
#include "generators/common/testkit/ConciliacaoBalancete.h"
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

// By hand, from the monthly package of May: the cash opens at CAIXA's 500,00,
// takes 2.380,40 in and 170,00 out and closes at 2.710,40; each bank account
// and source opens and closes as CTB's balances (107001/100 10.000,00 to
// 5.600,00, 102001/100 nil to 1.484,60, 109001/107 25.000,00 unmoved); the
// revenue is REC's 2.080,40; EMP's 52.435,40, LQD's 12.335,40 and OPS's
// 5.715,40 move the resources. The expense is what balances May: the exits
// 6.585,40 and the revenue less its deductions, less the entries 5.880,40, give
// 2.785,40. The cash book before May: the FUNDEF court orders' 25.000,00 on
// 109001 on 12 March, May's revenue opening at them, and the cash supply of
// 500,00 on 5 April; the equity is the bank accounts' 10.000,00 of 1 January
// and the supply.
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
                                    "17;111110600;00000000;F;107001;100;10000,00;D;1700,00;6100,00;5600,00;D;\r\n"
                                    "17;111110600;00000000;F;109001;107;25000,00;D;0,00;0,00;25000,00;D;\r\n"
                                    "10;231110000;00000000;10500,00;C;0,00;0,00;10500,00;C;\r\n"
                                    "10;311110100;00000000;0,00;D;2785,40;0,00;2785,40;D;\r\n"
                                    "10;411210100;00000000;25000,00;C;0,00;2080,40;27080,40;C;\r\n"
                                    "10;821110000;00000000;0,00;C;52435,40;0,00;52435,40;D;\r\n"
                                    "22;821110000;00000000;F;102001;0,00;C;52435,40;0,00;52435,40;D;\r\n"
                                    "10;821120000;00000000;0,00;C;12335,40;52435,40;40100,00;C;\r\n"
                                    "22;821120000;00000000;F;102001;0,00;C;12335,40;52435,40;40100,00;C;\r\n"
                                    "10;821130000;00000000;0,00;C;5715,40;12335,40;6620,00;C;\r\n"
                                    "22;821130000;00000000;F;102001;0,00;C;5715,40;12335,40;6620,00;C;\r\n"
                                    "10;821140000;00000000;0,00;C;0,00;5715,40;5715,40;C;\r\n"
                                    "22;821140000;00000000;F;102001;0,00;C;0,00;5715,40;5715,40;C;\r\n"));
    EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
    // The month's books: the cash, the bank accounts, the revenue and the
    // commitments as the monthly package of May sends them.
    const QStringList livros = ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(*dm, g, TdmGera2019::tAM), kLivro2019);
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

} // namespace DemoBalanceteTest2019_
