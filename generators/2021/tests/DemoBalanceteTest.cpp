// The demo's exercise 2021 (scripts/demo --ano 2021): the city hall's trial
// balance of May, its balances updated from January: each month carries the
// previous one's finals up to May, 237110100 is left out for a city
// hall in May, the bank account of type 22 has its detail, and nothing is
// logged.
#include "generators/2021/tests/DemoAno2021.h"

#include "generators/common/testkit/BalanceteFechado.h"
#include "generators/common/testkit/ConciliacaoBalancete.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace DemoBalanceteTest2021_ {

// Where the year's CTB, REC and OPS keep the fields the trial balance is
// read against.
const ConciliacaoAM::TLayout kLivro2021 = {.rec11CO = -1, .rec11Valor = 7, .recMenosArc = false, .ops11Valor = 11};

struct DemoBalancete2021 : DemoAno2021::Maio {
    void SetUp() override
    {
        DemoAno2021::Carrega(inst);
        inst.CriaBasePCASP();
        Instala_PCASP();
        inst.CriaDM();
    }
    void TearDown() override { TDM::DefineFabricaPCASP({}); }
};

// Where the year's packages keep the execution's amounts; OPS 11's kind 3
// (February's payment of payable 11 of 2020) moves none of the exercise's
// resources.
const ConciliacaoAM::TCamposExecucao kExecucao2021 = [] {
    ConciliacaoAM::TCamposExecucao c = ExercicioTresDigitos::Execucao(7);
    c.ops11Tipo = 5;
    return c;
}();

// By hand, from January to May's packages: the cash as CAIXA (500,00 to
// 2.830,40, supplied on 5 April by 107001; May's small expenses an advance
// paid by order 1076 from 107001/100, 120,00); the banks as CTB, 107001/100
// opening at its 3.000,00, February's and March's collections (176.300,45 +
// 385.200,00) and January to April's FPM (4 x 1.025.575,00) less the cash's
// 500,00: 4.666.300,45; /101 at its 2.000,00 and the months' ICMS net of
// FUNDEB (4 x (520.102,55 - 104.020,51) = 1.664.328,16) less February's
// payment of payable 11 of 2020 (18.500,00, order 21): 1.647.828,16; /102
// at 5.000,00, 102001 at nil; the revenue opens at those REC sent less the
// deductions (6.328.128,61) and takes May's 2.080,40; the suppliers
// 6.400,00, the guarantees 3.000,00 and the expense 12.135,40 as in the 2020
// demo; the payable of 2020 owed from the opening and settled in February,
// the equity opening at the banks' 10.000,00 less it (8.500,00 D); the resources open at January's EMP 6.248.000,00
// committed (March's cancellation of payable 12 of 2020, 4.200,00, is RSP's, none of the exercise's), the
// available 10.000,00 + 6.328.128,61 less those and the payable's payment
// (71.628,61 C, 721110000 6.319.628,61 D), closing May at a credit
// (21.273,61) after
// May's EMP 52.435,40 + EMP 20 250,00 + ALQ 200,00 committed, ANL 300,00 +
// LQD 12.335,40 out; LQD + AOP 12.435,40 liquidated, ALQ + OPS 6.035,40 out
// (6.400,00 C, the suppliers'); OPS 5.835,40 used, AOP 100,00 back.
TEST_F(DemoBalancete2021, MayUpdatedFromJanuaryLogsNothing)
{
    const TCasoMes c{"BALANCETE", "BALANCETE", "demo", "05"};
    const std::unique_ptr<TdmGera2021> dm =
        Ano2021::Modulo(g, c, QStringLiteral("2021"), saida.path() + QLatin1Char('/'));
    dm->AtualizarSaldosAntes = true;
    dm->Escrever_Arquivo(TdmGera2021::tBALANCETE, QStringLiteral("BALANCETE"));
    QFile f(dm->PathCSV + QStringLiteral("BALANCETE.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray balancete = f.readAll();
    EXPECT_EQ(balancete, QByteArray("10;111110100;00000000;500,00;D;2380,40;50,00;2830,40;D;\r\n"
                                    "15;111110100;00000000;F;500,00;D;2380,40;50,00;2830,40;D;\r\n"
                                    "10;111110600;00000000;6319128,61;D;3500,00;6535,40;6316093,21;D;\r\n"
                                    "17;111110600;00000000;F;102001;100;0,00;D;1800,00;315,40;1484,60;D;\r\n"
                                    "17;111110600;00000000;F;107001;100;4666300,45;D;1600,00;520,00;4667380,45;D;\r\n"
                                    "17;111110600;00000000;F;107001;101;1647828,16;D;100,00;1700,00;1646228,16;D;\r\n"
                                    "17;111110600;00000000;F;107001;102;5000,00;D;0,00;4000,00;1000,00;D;\r\n"
                                    "10;213110100;00000000;0,00;C;6035,40;12435,40;6400,00;C;\r\n"
                                    "10;218810400;00000000;0,00;C;400,00;3400,00;3000,00;C;\r\n"
                                    "10;231110000;00000000;8500,00;D;0,00;0,00;8500,00;D;\r\n"
                                    "10;311110100;00000000;0,00;D;12335,40;200,00;12135,40;D;\r\n"
                                    "10;399110000;00000000;0,00;D;50,00;0,00;50,00;D;\r\n"
                                    "10;411210100;00000000;6328128,61;C;0,00;2080,40;6330209,01;C;\r\n"
                                    "10;721110000;00000000;6319628,61;D;2080,40;50,00;6321659,01;D;\r\n"
                                    "10;821110000;00000000;71628,61;C;52735,40;2380,40;21273,61;C;\r\n"
                                    "22;821110000;00000000;F;107001;71628,61;C;52735,40;2380,40;21273,61;C;\r\n"
                                    "10;821120000;00000000;6248000,00;C;12635,40;52885,40;6288250,00;C;\r\n"
                                    "22;821120000;00000000;F;107001;6248000,00;C;12635,40;52885,40;6288250,00;C;\r\n"
                                    "10;821130000;00000000;0,00;C;6035,40;12435,40;6400,00;C;\r\n"
                                    "22;821130000;00000000;F;107001;0,00;C;6035,40;12435,40;6400,00;C;\r\n"
                                    "10;821140000;00000000;0,00;C;100,00;5835,40;5735,40;C;\r\n"
                                    "22;821140000;00000000;F;107001;0,00;C;100,00;5835,40;5735,40;C;\r\n"));
    EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
    // The month's books: the cash, the bank accounts and the revenue as the monthly package of May sends them (the
    // resources, net of May's corrections, below).
    const QStringList livros = ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(*dm, g, TdmGera2021::tAM), kLivro2021,
                                                        {ConciliacaoAM::Figura::Empenhos});
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // The year to date: the openings are January to April's packages, May moves by its own with its corrections.
    const QStringList execucao = ConciliacaoAM::Execucao(balancete, ConciliacaoAM::Meses_Anteriores(*dm, g, TdmGera2021::tAM),
                                                         ConciliacaoAM::Execucao_Do_Mes(*dm, g, TdmGera2021::tAM), kExecucao2021);
    EXPECT_TRUE(execucao.isEmpty()) << execucao.join(QLatin1Char('\n')).toStdString();
    // January to April reach the banks as May does: each month's revenue is its bank and cash receipts, by nature
    // and source.
    const std::vector<ConciliacaoAM::TArquivos> meses =
        ConciliacaoAM::Livros_Anteriores(*dm, g, TdmGera2021::tAM, {"CTB", "CAIXA", "REC", "ARC"});
    for (size_t m = 0; m < meses.size(); ++m) {
        const QStringList d = ConciliacaoAM::Diferencas(meses[m], DemoAno2021::kLayout);
        EXPECT_TRUE(d.isEmpty()) << "month " << m + 1 << ": " << d.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

// February pays education's processed payable 11 of 2020 by order 21 from
// 107001's education resources: OPS sends it as kind 3 (the court's number
// of the payable, no liquidation), of source 101 in record 11 and in its
// TED's record 12; RSP sends no movement (a payment is none of its
// cancellations).
TEST_F(DemoBalancete2021, FebruaryPaysThePayableOf2020FromItsOwnSource)
{
    const TCasoMes c{"BALANCETE", "BALANCETE", "demo", "05"};
    const std::unique_ptr<TdmGera2021> dm =
        Ano2021::Modulo(g, c, QStringLiteral("2021"), saida.path() + QLatin1Char('/'));
    const std::vector<ConciliacaoAM::TArquivos> meses = ConciliacaoAM::Livros_Anteriores(*dm, g, TdmGera2021::tAM, {"OPS", "RSP"});
    ASSERT_EQ(meses.size(), size_t(4));
    EXPECT_EQ(meses[1].at(QStringLiteral("OPS.CSV")),
              QByteArray("10;02;02001;21;19022021;18500,00;PAGAMENTO DE RESTOS A PAGAR - EMPENHO 11/2020;12345678909;\r\n"
                         "11;1;02001;21;19022021;3;2020000011;15032020; ; ;101;18500,00;1;41827306580; ; ;\r\n"
                         "12;1;02;TED 0021;107001;101; ;19022021;18500,00;\r\n"));
    EXPECT_EQ(meses[1].at(QStringLiteral("RSP.CSV")), QByteArray("99;\r\n"));
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

// March cancels FUNDEB's unprocessed payable 12 of 2020 (4.200,00, inscribed
// with cash) by decree on its allotment of payables: RSP sends the
// cancellation (record 20, not processed, the court's number; 21 its
// source 118), and ANL none, the exercise's commitments untouched.
TEST_F(DemoBalancete2021, MarchCancelsThePayableOf2020InItsOwnFile)
{
    const TCasoMes c{"BALANCETE", "BALANCETE", "demo", "05"};
    const std::unique_ptr<TdmGera2021> dm =
        Ano2021::Modulo(g, c, QStringLiteral("2021"), saida.path() + QLatin1Char('/'));
    const std::vector<ConciliacaoAM::TArquivos> meses = ConciliacaoAM::Livros_Anteriores(*dm, g, TdmGera2021::tAM, {"ANL", "RSP"});
    ASSERT_EQ(meses.size(), size_t(4));
    EXPECT_EQ(meses[2].at(QStringLiteral("RSP.CSV")),
              QByteArray("20;1;02;02001;02001;2020000012;2020;10112020;2;1;10032021; ;4200,00; ; ;"
                         "CANCELAMENTO - OBRIGACAO NAO CONFIRMADA;DECRETO 12/2021;08032021;\r\n"
                         "21;1;118;4200,00;\r\n"));
    EXPECT_EQ(meses[2].at(QStringLiteral("ANL.CSV")), QByteArray("99;\r\n"));
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

} // namespace DemoBalanceteTest2021_
