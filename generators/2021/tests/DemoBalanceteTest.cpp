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
// (February's payment of payable 11 of 2020) and LQD 10's kind 2 (May's
// liquidation of payable 10601 of 2020) move none of the exercise's
// resources.
const ConciliacaoAM::TCamposExecucao kExecucao2021 = [] {
    ConciliacaoAM::TCamposExecucao c = ExercicioTresDigitos::Execucao(7, 4);
    c.ops11Tipo = 5;
    return c;
}();

// By hand, from January to May's packages: the cash as CAIXA (500,00 to
// 2.830,40, supplied on 5 April by 107001; May's small expenses an advance
// paid by order 1076 from 107001/100, 120,00); the banks as CTB, 107001/100
// opening at its 3.000,00, 60 % of February's and March's collections
// (105.780,27 + 231.120,00) and January to April's FPM and ICMS of 100 (4 x
// (615.345,00 + 71.697,75)) less the cash's 500,00: 3.087.571,27; /101 at
// its 2.000,00, 25 % of the collections (44.075,11 + 96.300,00), the months'
// ICMS of 101 net of FUNDEB (4 x (279.151,09 - 104.020,51)) and FPM of 101
// net of FUNDEB (4 x (256.393,75 - 205.115,00)) less February's payment of
// payable 11 of 2020 (18.500,00, order 21): 1.029.512,43; /102 at 5.000,00,
// 15 % of the collections (26.445,07 + 57.780,00) and the FPM and ICMS of
// 102 (4 x (153.836,25 + 169.253,71)): 1.381.584,91; the fund's 118001 at
// payable 12's 4.200,00
// and 4 x 375.000,00 (1.504.200,00), 119001 at 4 x 37.500,00 (150.000,00);
// 102001 at nil; the revenue opens at those REC sent less the deductions
// (7.157.668,61: 4 x (1.025.575,00 + 520.102,55 + 412.500,00 - 104.020,51 -
// 205.115,00) + 176.300,45 + 385.200,00) and takes May's 2.080,40; the
// suppliers 6.400,00, the guarantees 3.000,00 and the expense 12.135,40 as in
// the 2020 demo; the payable of 2020 owed from the opening and settled in
// February; DDC's debts: the instalment plan of LEI 210/2020 owed to the
// INSS from the opening (96.000,00 C, unpaid before June) and the court
// orders of agreement 4/2021 registered on 17 May (45.000,00 C against the
// personnel decreases, 45.000,00 D); the equity opening at the banks'
// 14.200,00 less the payable and the plan (100.300,00 D).
// The resources by the account that pays them: January's EMP 6.248.000,00
// committed, 2.480.000,00 (2103, 118) on 118001, 420.000,00 (2104, 119) on
// 119001, the rest on 107001 (March's cancellation of payable 12 of 2020,
// 4.200,00, is RSP's, none of the exercise's); the available 14.200,00 +
// 7.157.668,61 less those and the payable's payment (905.368,61 C,
// 721110000 7.153.368,61 D): 107001 10.000,00 + 5.507.668,61 - 3.348.000,00 -
// 18.500,00 = 2.151.168,61 C, 118001 2.480.000,00 - 4.200,00 - 1.500.000,00
// = 975.800,00 D (committed beyond the fund's cash to April), 119001
// 420.000,00 - 150.000,00 = 270.000,00 D; May on 107001: EMP 52.435,40 + EMP
// 20 250,00 + ALQ 200,00 committed, ANL 300,00 + the year's LQD 11.335,40 out
// (3.389.250,00 C); the year's LQD + AOP 11.435,40 liquidated, ALQ + OPS
// 6.035,40 out (5.400,00 C); OPS 5.835,40 used, AOP 100,00 back. The payable
// 10601 of 2020 is its own control: inscribed 1.800,00 (531100000 D,
// 631100000 C), 300,00 cancelled by RSP (631900000) and 1.000,00 liquidated
// by LQD's kind 2 (631300000), 500,00 still to liquidate; the suppliers'
// 6.400,00 are the year's 5.400,00 and it.
// The same controls carry the year's two other earlier payables: FUNDEB's
// unprocessed 12 (4.200,00 of 118) inscribed with 10601 (531100000 6.000,00
// D) and cancelled in March as RSP sends it (631900000 4.200,00 + 300,00 =
// 4.500,00 C; 6.000,00 = 500,00 + 1.000,00 + 4.500,00), and education's
// processed 11 (18.500,00 of 101) inscribed on 532100000 / 632100000 and
// paid in February as OPS sends it (632200000 18.500,00 C; 632100000 nil,
// so not written).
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
                                    "10;111110600;00000000;7152868,61;D;3500,00;6535,40;7149833,21;D;\r\n"
                                    "17;111110600;00000000;F;102001;100;0,00;D;1800,00;315,40;1484,60;D;\r\n"
                                    "17;111110600;00000000;F;107001;100;3087571,27;D;1600,00;520,00;3088651,27;D;\r\n"
                                    "17;111110600;00000000;F;107001;101;1029512,43;D;100,00;1700,00;1027912,43;D;\r\n"
                                    "17;111110600;00000000;F;107001;102;1381584,91;D;0,00;4000,00;1377584,91;D;\r\n"
                                    "17;111110600;00000000;F;118001;118;1504200,00;D;0,00;0,00;1504200,00;D;\r\n"
                                    "17;111110600;00000000;F;119001;119;150000,00;D;0,00;0,00;150000,00;D;\r\n"
                                    "10;213110100;00000000;0,00;C;6035,40;12435,40;6400,00;C;\r\n"
                                    "10;218810400;00000000;0,00;C;400,00;3400,00;3000,00;C;\r\n"
                                    "10;221110400;00000000;0,00;C;0,00;45000,00;45000,00;C;\r\n"
                                    "10;221430100;00000000;96000,00;C;0,00;0,00;96000,00;C;\r\n"
                                    "10;231110000;00000000;100300,00;D;0,00;0,00;100300,00;D;\r\n"
                                    "10;311110100;00000000;0,00;D;12335,40;200,00;12135,40;D;\r\n"
                                    "10;319110100;00000000;0,00;D;45000,00;0,00;45000,00;D;\r\n"
                                    "10;399110000;00000000;0,00;D;50,00;0,00;50,00;D;\r\n"
                                    "10;411210100;00000000;7157668,61;C;0,00;2080,40;7159749,01;C;\r\n"
                                    "10;531100000;00000000;6000,00;D;0,00;0,00;6000,00;D;\r\n"
                                    "14;531100000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2020010601;2020;1800,00;D;0,00;0,00;1800,00;D;\r\n"
                                    "14;531100000;00000000;02;02001;02001;12;361;0012;2012; ;319011;01;118;2020000012;2020;4200,00;D;0,00;0,00;4200,00;D;\r\n"
                                    "10;532100000;00000000;18500,00;D;0,00;0,00;18500,00;D;\r\n"
                                    "14;532100000;00000000;02;02001;02001;12;361;0012;2012; ;319011;01;101;2020000011;2020;18500,00;D;0,00;0,00;18500,00;D;\r\n"
                                    "10;631100000;00000000;1800,00;C;1300,00;0,00;500,00;C;\r\n"
                                    "14;631100000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2020010601;2020;1800,00;C;1300,00;0,00;500,00;C;\r\n"
                                    "10;631300000;00000000;0,00;C;0,00;1000,00;1000,00;C;\r\n"
                                    "14;631300000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2020010601;2020;0,00;C;0,00;1000,00;1000,00;C;\r\n"
                                    "10;631900000;00000000;4200,00;C;0,00;300,00;4500,00;C;\r\n"
                                    "14;631900000;00000000;02;02001;02001;04;122;0002;2005; ;339030;00;101;2020010601;2020;0,00;C;0,00;300,00;300,00;C;\r\n"
                                    "14;631900000;00000000;02;02001;02001;12;361;0012;2012; ;319011;01;118;2020000012;2020;4200,00;C;0,00;0,00;4200,00;C;\r\n"
                                    "10;632200000;00000000;18500,00;C;0,00;0,00;18500,00;C;\r\n"
                                    "14;632200000;00000000;02;02001;02001;12;361;0012;2012; ;319011;01;101;2020000011;2020;18500,00;C;0,00;0,00;18500,00;C;\r\n"
                                    "10;721110000;00000000;7153368,61;D;2080,40;50,00;7155399,01;D;\r\n"
                                    "10;821110000;00000000;905368,61;C;52735,40;2380,40;855013,61;C;\r\n"
                                    "22;821110000;00000000;F;107001;2151168,61;C;52735,40;2380,40;2100813,61;C;\r\n"
                                    "22;821110000;00000000;F;118001;975800,00;D;0,00;0,00;975800,00;D;\r\n"
                                    "22;821110000;00000000;F;119001;270000,00;D;0,00;0,00;270000,00;D;\r\n"
                                    "10;821120000;00000000;6248000,00;C;11635,40;52885,40;6289250,00;C;\r\n"
                                    "22;821120000;00000000;F;107001;3348000,00;C;11635,40;52885,40;3389250,00;C;\r\n"
                                    "22;821120000;00000000;F;118001;2480000,00;C;0,00;0,00;2480000,00;C;\r\n"
                                    "22;821120000;00000000;F;119001;420000,00;C;0,00;0,00;420000,00;C;\r\n"
                                    "10;821130000;00000000;0,00;C;6035,40;11435,40;5400,00;C;\r\n"
                                    "22;821130000;00000000;F;107001;0,00;C;6035,40;11435,40;5400,00;C;\r\n"
                                    "10;821140000;00000000;0,00;C;100,00;5835,40;5735,40;C;\r\n"
                                    "22;821140000;00000000;F;107001;0,00;C;100,00;5835,40;5735,40;C;\r\n"));
    EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
    // The debts DDC sends for May are the liabilities the books carry.
    EXPECT_EQ(ExercicioTresDigitos::Divida_No_Balancete(Escreve("DDC").first, balancete, {"221110400", "221430100"}),
              QStringList());
    // The month's books: the cash, the bank accounts and the revenue as the monthly package of May sends them (the
    // resources, net of May's corrections, below).
    const QStringList livros = ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(*dm, g, TdmGera2021::tAM), kLivro2021,
                                                        {ConciliacaoAM::Figura::Empenhos});
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // The year to date: the openings are January to April's packages, May moves by its own with its corrections.
    const QStringList execucao = ConciliacaoAM::Execucao(balancete, ConciliacaoAM::Meses_Anteriores(*dm, g, TdmGera2021::tAM),
                                                         ConciliacaoAM::Execucao_Do_Mes(*dm, g, TdmGera2021::tAM), kExecucao2021);
    EXPECT_TRUE(execucao.isEmpty()) << execucao.join(QLatin1Char('\n')).toStdString();
    // The carried-over payables' controls, January to May: cancelled as RSP, liquidated as LQD's kind 2, paid as OPS's
    // kinds 3 and 4.
    const QStringList restos =
        ConciliacaoAM::Restos(balancete, ConciliacaoAM::Restos_Do_Ano(*dm, g, TdmGera2021::tAM), ExercicioTresDigitos::kRestos);
    EXPECT_TRUE(restos.isEmpty()) << restos.join(QLatin1Char('\n')).toStdString();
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

// The lines of `arquivo` of the fund's accounts 118001 and 119001, the
// movement codes (field 4 of a record 21, field 2 of a record 22) blanked.
QByteArrayList DoFundeb(const QByteArray& arquivo)
{
    QByteArrayList r;
    for (const QByteArray& l : DemoAno2021::Linhas(arquivo)) {
        QByteArrayList campos = l.split(';');
        const QByteArray tipo = campos.value(0);
        if (tipo == "21" && campos.size() > 3)
            campos[3] = "#";
        if (tipo == "22" && campos.size() > 1)
            campos[1] = "#";
        const QByteArray linha = campos.join(';');
        if (linha.contains(";118001;") || linha.contains(";119001;")
            || (tipo == "22" && (linha.contains(";118;") || linha.contains(";119;"))))
            r << linha;
    }
    return r;
}

// March by hand, field by field against the year's REC and CTB: the
// property tax of 385.200,00 and the FPM's quota of 1.025.575,00 split as
// the budget splits them (60 % to 100, 25 % to 101, 15 % to 102: 231.120,00,
// 96.300,00, 57.780,00 and 615.345,00, 256.393,75, 153.836,25); the ICMS's
// 520.102,55 as the budget's ICMS lines divide it (71.697,75 to 100,
// 279.151,09 to 101, 169.253,71 to 102); the fund's return of 412.500,00
// (375.000,00 to 118, 37.500,00 to 119); then the FUNDEB deductions (95) of
// the FPM (20 %, 205.115,00) and of the ICMS (104.020,51), both from 101.
// The fund's accounts, registered in January with the payments account
// (CTB 10, checked against the CTB table: code, body, bank, agency and its
// digit, number and its digit, type, investment, sequence, name, agreement),
// receive their returns by receipt order: 118001 opens March at payable 12
// of 2020's 4.200,00 and two returns (754.200,00), 119001 at two
// (75.000,00).
TEST_F(DemoBalancete2021, EachQuotaBeforeMayGivesTheFundItsFifthAndTheFundReturnsToItsAccounts)
{
    const TCasoMes c{"BALANCETE", "BALANCETE", "demo", "05"};
    const std::unique_ptr<TdmGera2021> dm =
        Ano2021::Modulo(g, c, QStringLiteral("2021"), saida.path() + QLatin1Char('/'));
    const std::vector<ConciliacaoAM::TArquivos> meses = ConciliacaoAM::Livros_Anteriores(*dm, g, TdmGera2021::tAM, {"REC", "CTB"});
    ASSERT_EQ(meses.size(), size_t(4));
    EXPECT_EQ(meses[2].at(QStringLiteral("REC.CSV")), QByteArray("10;1;02;2; ;11180111;2; ;3;385200,00;\r\n"
                                                                 "11;1;100; ; ; ; ;231120,00;\r\n"
                                                                 "11;1;101; ; ; ; ;96300,00;\r\n"
                                                                 "11;1;102; ; ; ; ;57780,00;\r\n"
                                                                 "10;2;02;2; ;17180121;2; ;3;1025575,00;\r\n"
                                                                 "11;2;100; ; ; ; ;615345,00;\r\n"
                                                                 "11;2;101; ; ; ; ;256393,75;\r\n"
                                                                 "11;2;102; ; ; ; ;153836,25;\r\n"
                                                                 "10;3;02;2; ;17280111;2; ;3;520102,55;\r\n"
                                                                 "11;3;100; ; ; ; ;71697,75;\r\n"
                                                                 "11;3;101; ; ; ; ;279151,09;\r\n"
                                                                 "11;3;102; ; ; ; ;169253,71;\r\n"
                                                                 "10;4;02;2; ;17580111;2; ;3;412500,00;\r\n"
                                                                 "11;4;118; ; ; ; ;375000,00;\r\n"
                                                                 "11;4;119; ; ; ; ;37500,00;\r\n"
                                                                 "10;5;02;1;95;17180121;2; ;3;205115,00;\r\n"
                                                                 "11;5;101; ; ; ; ;205115,00;\r\n"
                                                                 "10;6;02;1;95;17280111;2; ;3;104020,51;\r\n"
                                                                 "11;6;101; ; ; ; ;104020,51;\r\n"));
    // January registers the accounts opened on 01/01 at their branch, by account number (23, 24, 107001).
    EXPECT_EQ(DemoAno2021::Linhas(meses[0].at(QStringLiteral("CTB.CSV"))).mid(0, 3),
              (QByteArrayList{"10;118001;02;001;0123;4;118001;0;01; ; ;CONTA FUNDEB - REMUNERACAO DOS PROFISSIONAIS;2; ; ;",
                              "10;119001;02;001;0123;4;119001;4;01; ; ;CONTA FUNDEB - DEMAIS DESPESAS;2; ; ;",
                              "10;107001;02;001;0123;4;107001;5;01; ; ;CONTA MOVIMENTO - PAGAMENTOS;2; ; ;"}));
    EXPECT_EQ(DoFundeb(meses[2].at(QStringLiteral("CTB.CSV"))),
              (QByteArrayList{"20;02;118001;118;1;754200,00;1129200,00;",
                              "21;118001;118;#;1;01; ;1;375000,00; ; ; ;",
                              "22;#;2; ;17580111;118;1;375000,00;",
                              "20;02;119001;119;1;75000,00;112500,00;",
                              "21;119001;119;#;1;01; ;1;37500,00; ; ; ;",
                              "22;#;2; ;17580111;119;1;37500,00;"}));
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

} // namespace DemoBalanceteTest2021_
