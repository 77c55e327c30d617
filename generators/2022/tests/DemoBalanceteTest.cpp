// The demo's exercise 2022 (scripts/demo --ano 2022): the city hall's trial
// balance of May, its balances updated from January: each month carries the
// previous one's finals up to May, 237110100 is left out for a city
// hall in May, the bank account of type 22 has its detail, and nothing is
// logged.
#include "generators/2022/tests/DemoAno2022.h"

#include "generators/common/testkit/BalanceteFechado.h"
#include "generators/common/testkit/ConciliacaoBalancete.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"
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

// Where the year's packages keep the execution's amounts; OPS 11's kind 3
// (February's payment of payable 11 of 2021) and LQD 10's kind 2 (May's
// liquidation of payable 9701 of 2021) move none of the exercise's
// resources.
const ConciliacaoAM::TCamposExecucao kExecucao2022 = [] {
    ConciliacaoAM::TCamposExecucao c = ExercicioTresDigitos::Execucao(9, 4);
    c.ops11Tipo = 5;
    return c;
}();

// By hand, from January to May's packages: the cash as CAIXA (nil to
// 2.030,40); the banks as CTB, 98001/100 opening at its 5.000,00, the
// collections of February to April (176.300,45 + 385.200,00 + 14.260,35)
// and January to April's FPM and ICMS of 100 (4 x (550.308,54 +
// 312.061,53)): 4.030.241,08; 98001/101 at the months' FPM and ICMS of 101
// net of the fund's fifths of both (4 x (355.199,15 + 130.025,64 -
// 205.115,00 - 104.020,51) = 704.357,12) less February's payment of payable
// 11 of 2021 (18.500,00, order 21): 685.857,12; 98001/102 at 5.000,00 + 4 x
// (120.067,31 + 78.015,38) = 797.330,76, less May's 5.000,00; the fund's 98002 at 2021's 4.200,00 (118) and four returns
// of 206.000,00 (118: 828.200,00) and 36.000,00 (119: 144.000,00); 22010
// 1.120,00 in and out: 6.485.628,96 opening May. The revenue opens at those
// REC sent less the deductions (575.760,80 + 4 x (1.787.677,55 -
// 309.135,51) = 6.489.928,96) and takes May's 3.200,40 less its deduction of
// 620,00, its reversal of 50,00 another decrease; the suppliers take LQD's
// 19.900,00 and AOP's 200,00, give back ALQ's 200,00 and OPS's 11.700,00:
// 8.200,00; the guarantee 1.500,00 + 100,00 less 400,00: 1.200,00 as EXT
// holds; the expense LQD less ALQ, 19.700,00; the payable of 2021 owed
// from the opening and settled in February, and the instalment plan of
// LEI 321/2021 owed to the INSS from the opening (120.000,00 C, DDC's
// balance, unpaid before June), the equity opening at the banks'
// 14.200,00 less both (124.300,00 D). The resources open at January's
// EMP 6.248.000,00 committed (March's cancellation of payable 12 of 2021,
// 4.200,00, is RSP's, none of the exercise's), the available 14.200,00 +
// 6.489.928,96 less those and the payable's payment (237.628,96 C,
// 721110000 6.485.628,96 D), closing May at a credit (169.459,36); May: EMP 71.000,00 + ALQ 200,00
// committed, ANL 300,00 + the year's LQD 18.900,00 out (6.300.000,00 C); the
// year's LQD + AOP 19.100,00 liquidated, ALQ + OPS 11.900,00 out (7.200,00
// C); OPS 11.700,00 used, AOP 200,00 back. The payable 9701 of 2021 is its
// own control: inscribed 1.800,00 (531100000 D, 631100000 C), 300,00
// cancelled by RSP (631900000) and 1.000,00 liquidated by LQD's kind 2
// (631300000), 500,00 still to liquidate; the suppliers' 8.200,00 are the
// year's 7.200,00 and it.
// The same controls carry the year's two other earlier payables: FUNDEB's
// unprocessed 12 (4.200,00 of 118) inscribed with 10601 (531100000 6.000,00
// D) and cancelled in March as RSP sends it (631900000 4.200,00 + 300,00 =
// 4.500,00 C; 6.000,00 = 500,00 + 1.000,00 + 4.500,00), and education's
// processed 11 (18.500,00 of 101) inscribed on 532100000 / 632100000 and
// paid in February as OPS sends it (632200000 18.500,00 C; 632100000 nil,
// so not written).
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
                                    "10;111110600;00000000;6485628,96;D;2920,00;12720,00;6475828,96;D;\r\n"
                                    "17;111110600;00000000;F;22010;100;0,00;D;1120,00;1120,00;0,00;D;\r\n"
                                    "17;111110600;00000000;F;98001;100;4030241,08;D;1800,00;6600,00;4025441,08;D;\r\n"
                                    "17;111110600;00000000;F;98001;101;685857,12;D;0,00;0,00;685857,12;D;\r\n"
                                    "17;111110600;00000000;F;98001;102;797330,76;D;0,00;5000,00;792330,76;D;\r\n"
                                    "17;111110600;00000000;F;98002;118;828200,00;D;0,00;0,00;828200,00;D;\r\n"
                                    "17;111110600;00000000;F;98002;119;144000,00;D;0,00;0,00;144000,00;D;\r\n"
                                    "10;213110100;00000000;0,00;C;11900,00;20100,00;8200,00;C;\r\n"
                                    "10;218810400;00000000;0,00;C;400,00;1600,00;1200,00;C;\r\n"
                                    "10;221430100;00000000;120000,00;C;0,00;0,00;120000,00;C;\r\n"
                                    "10;231110000;00000000;124300,00;D;0,00;0,00;124300,00;D;\r\n"
                                    "10;311110100;00000000;0,00;D;19900,00;200,00;19700,00;D;\r\n"
                                    "10;399110000;00000000;0,00;D;50,00;0,00;50,00;D;\r\n"
                                    "10;411210100;00000000;6489928,96;C;620,00;3200,40;6492509,36;C;\r\n"
                                    "10;531100000;00000000;6000,00;D;0,00;0,00;6000,00;D;\r\n"
                                    "14;531100000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2021009701;2021;1800,00;D;0,00;0,00;1800,00;D;\r\n"
                                    "14;531100000;00000000;02;02001;02001;12;361;0012;2012; ;319011;01;118;2021000012;2021;4200,00;D;0,00;0,00;4200,00;D;\r\n"
                                    "10;532100000;00000000;18500,00;D;0,00;0,00;18500,00;D;\r\n"
                                    "14;532100000;00000000;02;02001;02001;12;361;0012;2012; ;319011;01;101;2021000011;2021;18500,00;D;0,00;0,00;18500,00;D;\r\n"
                                    "10;631100000;00000000;1800,00;C;1300,00;0,00;500,00;C;\r\n"
                                    "14;631100000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2021009701;2021;1800,00;C;1300,00;0,00;500,00;C;\r\n"
                                    "10;631300000;00000000;0,00;C;0,00;1000,00;1000,00;C;\r\n"
                                    "14;631300000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2021009701;2021;0,00;C;0,00;1000,00;1000,00;C;\r\n"
                                    "10;631900000;00000000;4200,00;C;0,00;300,00;4500,00;C;\r\n"
                                    "14;631900000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2021009701;2021;0,00;C;0,00;300,00;300,00;C;\r\n"
                                    "14;631900000;00000000;02;02001;02001;12;361;0012;2012; ;319011;01;118;2021000012;2021;4200,00;C;0,00;0,00;4200,00;C;\r\n"
                                    "10;632200000;00000000;18500,00;C;0,00;0,00;18500,00;C;\r\n"
                                    "14;632200000;00000000;02;02001;02001;12;361;0012;2012; ;319011;01;101;2021000011;2021;18500,00;C;0,00;0,00;18500,00;C;\r\n"
                                    "10;721110000;00000000;6485628,96;D;3200,40;670,00;6488159,36;D;\r\n"
                                    "10;821110000;00000000;237628,96;C;71670,00;3500,40;169459,36;C;\r\n"
                                    "22;821110000;00000000;F;98001;237628,96;C;71670,00;3500,40;169459,36;C;\r\n"
                                    "10;821120000;00000000;6248000,00;C;19200,00;71200,00;6300000,00;C;\r\n"
                                    "22;821120000;00000000;F;98001;6248000,00;C;19200,00;71200,00;6300000,00;C;\r\n"
                                    "10;821130000;00000000;0,00;C;11900,00;19100,00;7200,00;C;\r\n"
                                    "22;821130000;00000000;F;98001;0,00;C;11900,00;19100,00;7200,00;C;\r\n"
                                    "10;821140000;00000000;0,00;C;200,00;11700,00;11500,00;C;\r\n"
                                    "22;821140000;00000000;F;98001;0,00;C;200,00;11700,00;11500,00;C;\r\n"));
    EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
    // The debt DDC sends for May is the liability the books carry.
    EXPECT_EQ(ExercicioTresDigitos::Divida_No_Balancete(Escreve("DDC").first, balancete, {"221430100"}), QStringList());
    // The month's books: the cash, the bank accounts and the revenue as the monthly package of May sends them (the
    // resources, net of May's corrections, below).
    const QStringList livros = ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(*dm, g, TdmGera2022::tAM), ConciliacaoAM::Sem_CO(),
                                                        {ConciliacaoAM::Figura::Empenhos});
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // The year to date: the openings are January to April's packages, May moves by its own with its corrections.
    const QStringList execucao = ConciliacaoAM::Execucao(balancete, ConciliacaoAM::Meses_Anteriores(*dm, g, TdmGera2022::tAM),
                                                         ConciliacaoAM::Execucao_Do_Mes(*dm, g, TdmGera2022::tAM), kExecucao2022);
    EXPECT_TRUE(execucao.isEmpty()) << execucao.join(QLatin1Char('\n')).toStdString();
    // The carried-over payables' controls, January to May: cancelled as RSP, liquidated as LQD's kind 2, paid as OPS's
    // kinds 3 and 4.
    const QStringList restos =
        ConciliacaoAM::Restos(balancete, ConciliacaoAM::Restos_Do_Ano(*dm, g, TdmGera2022::tAM), ExercicioTresDigitos::kRestos);
    EXPECT_TRUE(restos.isEmpty()) << restos.join(QLatin1Char('\n')).toStdString();
    // January to April reach the banks as May does: each month's revenue is its bank and cash receipts, by nature
    // and source, and each bank account of CTB is reconciled.
    const std::vector<ConciliacaoAM::TArquivos> meses =
        ConciliacaoAM::Livros_Anteriores(*dm, g, TdmGera2022::tAM, {"CTB", "CAIXA", "REC", "ARC", "CONCIBANC"});
    for (size_t m = 0; m < meses.size(); ++m) {
        const QStringList d = ConciliacaoAM::Diferencas(meses[m], ConciliacaoAM::Sem_CO());
        EXPECT_TRUE(d.isEmpty()) << "month " << m + 1 << ": " << d.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

// February pays education's processed payable 11 of 2021 by order 21 from
// 98001's education resources: OPS sends it as kind 3 (the court's number of
// the payable, no liquidation), of source 101 in record 11 and in its TED's
// record 12; RSP sends no movement (a payment is none of its cancellations).
TEST_F(DemoBalancete2022, FebruaryPaysThePayableOf2021FromItsOwnSource)
{
    const TCasoMes c{"BALANCETE", "BALANCETE", "demo", "05"};
    const std::unique_ptr<TdmGera2022> dm =
        Ano2022::Modulo(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/'));
    const std::vector<ConciliacaoAM::TArquivos> meses = ConciliacaoAM::Livros_Anteriores(*dm, g, TdmGera2022::tAM, {"OPS", "RSP"});
    ASSERT_EQ(meses.size(), size_t(4));
    EXPECT_EQ(meses[1].at(QStringLiteral("OPS.CSV")),
              QByteArray("10;02;02001;21;18022022;18500,00;PAGAMENTO DE RESTOS A PAGAR - EMPENHO 11/2021;12345678909;\r\n"
                         "11;1;02001;21;18022022;3;2021000011;15032021; ; ;101;18500,00;1;41827306580; ; ;\r\n"
                         "12;1;02;TED 0021;98001;101; ;18022022;18500,00;\r\n"));
    EXPECT_EQ(meses[1].at(QStringLiteral("RSP.CSV")), QByteArray("99;\r\n"));
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

// March cancels FUNDEB's unprocessed payable 12 of 2021 (4.200,00, inscribed
// with cash) by decree on its allotment of payables: RSP sends the
// cancellation (record 20, not processed, the court's number; 21 its
// source 118), and ANL none, the exercise's commitments untouched.
TEST_F(DemoBalancete2022, MarchCancelsThePayableOf2021InItsOwnFile)
{
    const TCasoMes c{"BALANCETE", "BALANCETE", "demo", "05"};
    const std::unique_ptr<TdmGera2022> dm =
        Ano2022::Modulo(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/'));
    const std::vector<ConciliacaoAM::TArquivos> meses = ConciliacaoAM::Livros_Anteriores(*dm, g, TdmGera2022::tAM, {"ANL", "RSP"});
    ASSERT_EQ(meses.size(), size_t(4));
    EXPECT_EQ(meses[2].at(QStringLiteral("RSP.CSV")),
              QByteArray("20;1;02;02001;02001;2021000012;2021;10112021;2;1;10032022; ;4200,00; ; ;"
                         "CANCELAMENTO - OBRIGACAO NAO CONFIRMADA;DECRETO 12/2022;08032022;\r\n"
                         "21;1;118;4200,00;\r\n"));
    EXPECT_EQ(meses[2].at(QStringLiteral("ANL.CSV")), QByteArray("99;\r\n"));
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

} // namespace DemoBalanceteTest2022_
