// The test kit's checks of a year's books from January to the month: each
// on small files that agree, and on the same with the fault the demo once
// had, named by the figure that no longer agrees.
#include "generators/common/testkit/ConciliacaoExercicio.h"

#include <QByteArray>
#include <map>
#include <gtest/gtest.h>

namespace ConciliacaoExercicio2026Test_ {

using ConciliacaoAM::TArquivos;

QByteArray Trocar(QByteArray arquivo, const char* linha, const char* por)
{
    const QByteArray l = QByteArray(linha) + "\r\n";
    EXPECT_TRUE(arquivo.contains(l)) << linha;
    return arquivo.replace(l, *por ? QByteArray(por) + "\r\n" : QByteArray());
}

// April committed 30,00, liquidated 20,00 and paid 15,00 of it, and took
// 60,00 of revenue less 12,00 deducted. May commits 40,00 and reinforces it
// by 5,00, annuls 3,00, liquidates 25,00 and annuls 2,00 of it, pays 20,00
// and annuls 1,00 of the payment.
TArquivos Abril()
{
    return {{QStringLiteral("EMP.CSV"), "10;02;02001;04;122;0002;2010; ;339030;16;95;08042026;1;01;30,00;MATERIAL;\r\n"},
            {QStringLiteral("LQD.CSV"), "10;26000009500001;02;02001;1;95;08042026;20042026;1;20,00;11144477735;\r\n"},
            {QStringLiteral("OPS.CSV"),
             "11;1;02001;1371;22042026;1;95;08042026;1;20042026;1500000;1001;15,00;2;27865757000102; ; ; ;\r\n"},
            {QStringLiteral("REC.CSV"), "10;1;02;2; ;11125001;60,00;\r\n"
                                        "11;1;1500000;0000; ; ; ; ; ; ;60,00;\r\n"
                                        "10;2;02;1;95;11125001;12,00;\r\n"
                                        "11;2;1540000;0000; ; ; ; ; ; ;12,00;\r\n"}};
}

TArquivos Maio()
{
    return {{QStringLiteral("EMP.CSV"), "10;02;02001;04;122;0002;2010; ;339030;16;120;14052026;1;01;40,00;MATERIAL;\r\n"
                                        "20;02;02001;120;14052026;121;20052026;1500000;1001;5,00;\r\n"},
            {QStringLiteral("ANL.CSV"), "10;02;02001;120;14052026;25052026;1342;1;SALDO;3,00;\r\n"},
            {QStringLiteral("LQD.CSV"), "10;26000012000001;02;02001;1;120;14052026;18052026;1;25,00;11144477735;\r\n"},
            {QStringLiteral("ALQ.CSV"), "10;00012010000002;02;02001;120;14052026;18052026;1;26052026;2;1;PARCIAL;2,00;\r\n"},
            {QStringLiteral("OPS.CSV"),
             "11;2;02001;1381;22052026;1;120;14052026;1;18052026;1500000;1001;20,00;2;27865757000102; ; ; ;\r\n"},
            {QStringLiteral("AOP.CSV"),
             "11;1;02;02001;1381;22052026;1382;28052026;1;120;14052026;1;18052026;1500000;1001;1,00;\r\n"}};
}

const QByteArray kBalancete = "10;411210100;00000000;48,00;C;0,00;0,00;48,00;C;\r\n"
                              "10;821120000;00000000;10,00;C;28,00;47,00;29,00;C;\r\n"
                              "10;821130000;00000000;5,00;C;22,00;26,00;9,00;C;\r\n"
                              "10;821140000;00000000;15,00;C;1,00;20,00;34,00;C;\r\n";

TEST(ConciliacaoExercicio, TheTrialBalanceIsTheYearToDate)
{
    EXPECT_EQ(ConciliacaoAM::Execucao(kBalancete, {Abril()}, Maio()), QStringList());
    // May alone, gross of its corrections: nil openings and only the
    // commitments, liquidations and payments moved.
    QByteArray so = Trocar(kBalancete, "10;821120000;00000000;10,00;C;28,00;47,00;29,00;C;",
                           "10;821120000;00000000;0,00;C;25,00;40,00;15,00;C;");
    so = Trocar(so, "10;411210100;00000000;48,00;C;0,00;0,00;48,00;C;", "10;411210100;00000000;0,00;C;0,00;0,00;0,00;C;");
    EXPECT_EQ(ConciliacaoAM::Execucao(so, {Abril()}, Maio()),
              (QStringList{QStringLiteral("committed opening: BALANCETE 0,00 D, the packages 10,00 C"),
                           QStringLiteral("committed credits: BALANCETE 40,00, the packages 47,00"),
                           QStringLiteral("committed debits: BALANCETE 25,00, the packages 28,00"),
                           QStringLiteral("revenue opening: BALANCETE 0,00 D, the packages 48,00 C")}));
}

// A commitment of source 1500000 paid from account 1001's 1500000.
TArquivos Pagamento(const char* fonteEmpenho, const char* fonteConta)
{
    return {{QStringLiteral("EMP.CSV"), QByteArray("11;02001;120;") + fonteEmpenho + ";1001;40,00;\r\n"},
            {QStringLiteral("OPS.CSV"), QByteArray("11;2;02001;1381;22052026;1;120;14052026;1;18052026;") + fonteEmpenho
                                            + ";1001;20,00;2;27865757000102; ; ; ;\r\n12;2;01;000381;1001;" + fonteConta
                                            + "; ;22052026;20,00;\r\n"}};
}

TEST(ConciliacaoExercicio, EarmarkedMoneyIsPaidFromItsOwnSource)
{
    EXPECT_EQ(ConciliacaoAM::Fontes(Pagamento("1500000", "1500000")), QStringList());
    EXPECT_EQ(ConciliacaoAM::Fontes(Pagamento("1600000", "1500000")),
              (QStringList{QStringLiteral("OPS 12 2: commitment 120 of source 1600000 paid from account 1001 source 1500000")}));
    TArquivos outra = Pagamento("1500000", "1500000");
    outra[QStringLiteral("EMP.CSV")] = "11;02001;120;1540000;1001;40,00;\r\n";
    EXPECT_EQ(ConciliacaoAM::Fontes(outra),
              (QStringList{QStringLiteral("OPS 11 2: commitment 120 paid from source 1500000, committed on 1540000")}));
}

// Account 1001 takes back 75,00 withheld, 100,00 of a payment annulled and
// 80,00 of an extra-budget payment annulled: EXT's credits are the 75,00
// and the 80,00.
TArquivos Extras()
{
    return {{QStringLiteral("CTB.CSV"), "20;02;1001;1500000;1;4920,00;3595,00;\r\n"
                                        "21;1001;1500000;3;1;99;Outras movimentacoes;1;255,00; ; ; ; ;\r\n"
                                        "21;1001;1500000;6;2;99;Outras movimentacoes;1;75,00; ; ; ; ;\r\n"},
            {QStringLiteral("CAIXA.CSV"), "10;02;300,00;380,00;\r\n"},
            {QStringLiteral("EXT.CSV"), "20;02;1103;1500000; ;320,00;C;120,00;155,00;355,00;C;\r\n"},
            {QStringLiteral("AOP.CSV"), "12;1;01;000381;1001;1500000; ;22052026;100,00;\r\n"}};
}

TEST(ConciliacaoExercicio, EveryOtherEntryIsAnExtraBudgetReceiptOrAReturn)
{
    EXPECT_EQ(ConciliacaoAM::Extras(Extras()), QStringList());
    // INSS credited that no payment withheld.
    TArquivos p = Extras();
    p[QStringLiteral("EXT.CSV")] = "20;02;1103;1500000; ;320,00;C;120,00;305,00;505,00;C;\r\n";
    EXPECT_EQ(ConciliacaoAM::Extras(p),
              (QStringList{QStringLiteral("other entries of source 1500000: CTB/CAIXA 255,00, EXT+AOP 405,00")}));
}

// An agreement's instalment of 12,00 transferred on 11/05, paid by an order
// of that day; another of 8,00 on 20/05 that no order pays.
TEST(ConciliacaoExercicio, EveryTransferOfAnAgreementIsAPayment)
{
    TArquivos p{{QStringLiteral("OPS.CSV"),
                 "11;1;02001;1410;11052026;1;1410;04052026;1;11052026;1500000;1001;12,00;2;17217985000104; ; ; ;\r\n"
                 "11;2;02001;1381;22052026;1;120;14052026;1;18052026;1500000;1001;20,00;2;27865757000102; ; ; ;\r\n"},
                {QStringLiteral("CONGE.CSV"), "30;02;02001;000003/2026;1;04052026;1;11052026;1;12,00;31072026;\r\n"}};
    EXPECT_EQ(ConciliacaoAM::Repasses(p), QStringList());
    p[QStringLiteral("CONGE.CSV")] += "30;02;02001;000003/2026;1;04052026;2;20052026;2;8,00;31082026;\r\n";
    EXPECT_EQ(ConciliacaoAM::Repasses(p),
              (QStringList{QStringLiteral("CONGE 30 of agreement 000003/2026: 8,00 transferred on 20052026, no payment of OPS")}));
}

// One small exercise: 500,00 of revenue, 450,00 of expense, 50,00 of surplus;
// cash 200,00 and buildings 300,00 against 50,00 owed to suppliers, 400,00
// of equity and the 50,00 of the result.
QByteArray Linha(const char* inicio, int n, std::map<int, int> valores, int total)
{
    QByteArray l = QByteArray(inicio) + ";";
    for (int i = 1; i <= n; ++i)
        l += QByteArray::number(valores.count(i) ? valores[i] : 0) + ",00;";
    return l + QByteArray::number(total) + ",00;\r\n";
}

const QByteArray kBO = Linha("10;1", 19, {{1, 100}, {7, 400}}, 500) + Linha("30;1", 13, {{1, 300}, {3, 150}, {13, 50}}, 500)
                       + Linha("40;1", 6, {}, 0) + Linha("50;1", 6, {}, 0);
const QByteArray kBP = Linha("10", 12, {{1, 200}, {11, 300}}, 500) + Linha("20", 24, {{3, 50}, {16, 400}, {22, 50}}, 500)
                       + Linha("30", 2, {{1, 200}, {2, 300}}, 500) + Linha("40", 2, {{1, 50}}, 50) + "50;450,00;\r\n";
const QByteArray kDVP = Linha("10", 7, {{1, 100}, {5, 400}}, 500) + Linha("20", 9, {{1, 300}, {3, 150}}, 450) + "30;50,00;\r\n";

TEST(ConciliacaoExercicio, TheStatementsCloseOnTheTrialBalance)
{
    const QByteArray balancete = "10;111110100;00000000;0,00;D;50,00;0,00;50,00;D;\r\n"
                                 "10;111110600;00000000;100,00;D;50,00;0,00;150,00;D;\r\n"
                                 "10;311110100;00000000;0,00;D;450,00;0,00;450,00;D;\r\n";
    ASSERT_EQ(ConciliacaoAM::Caixa_Do_Balancete(balancete), 20000);
    EXPECT_EQ(ConciliacaoAM::Demonstracoes(kBO, kBP, kDVP, 20000), QStringList());
    // Counting sequences: totals that are not their lines', a result that is
    // not the balance sheet's, cash that is not the books'.
    const QByteArray bp = Trocar(kBP, Linha("20", 24, {{3, 50}, {16, 400}, {22, 50}}, 500).chopped(2).constData(),
                                 Linha("20", 24, {{3, 50}, {16, 400}, {22, 50}}, 720).chopped(2).constData());
    const QByteArray dvp = Trocar(kDVP, "30;50,00;", "30;60,00;");
    const QByteArray bo = Trocar(kBO, Linha("10;1", 19, {{1, 100}, {7, 400}}, 500).chopped(2).constData(),
                                 Linha("10;1", 19, {{1, 100}, {7, 400}}, 600).chopped(2).constData());
    EXPECT_EQ(ConciliacaoAM::Demonstracoes(bo, bp, dvp, 30000),
              (QStringList{QStringLiteral("BO 10 phase 1: total 600,00, its lines 500,00"),
                           QStringLiteral("BP 20: total 720,00, its lines 500,00"),
                           QStringLiteral("BP: assets 500,00, liabilities and equity 720,00"),
                           QStringLiteral("DVP 30: result 60,00, increases less decreases 50,00"),
                           QStringLiteral("DVP 30: result 60,00, BP's result of the exercise 50,00"),
                           QStringLiteral("BP 10: cash 200,00, the trial balance's 300,00")}));
}

// 100,00 of tax and 400,00 of a transfer in; 150,00 of material consumed and
// 80,00 of the transfer's FUNDEB share out.
TEST(ConciliacaoExercicio, EachVariationIsItsClassInTheBooks)
{
    const QByteArray dvp = Linha("10", 7, {{1, 100}, {5, 400}}, 500) + Linha("20", 9, {{3, 150}, {5, 80}}, 230)
                           + "30;270,00;\r\n";
    const QByteArray balancete = "10;331110100;00000000;0,00;D;160,00;10,00;150,00;D;\r\n"
                                 "10;352240000;00000000;0,00;D;80,00;0,00;80,00;D;\r\n"
                                 "10;411210100;00000000;0,00;C;0,00;100,00;100,00;C;\r\n"
                                 "10;452130100;00000000;0,00;C;0,00;400,00;400,00;C;\r\n";
    EXPECT_EQ(ConciliacaoAM::Variacoes(dvp, balancete), QStringList());
    // The expense booked whole on the personnel's account, the FUNDEB share
    // taken off the transfer, an account of a class DVP has no line for.
    const QByteArray velho = "10;311110100;00000000;0,00;D;160,00;10,00;150,00;D;\r\n"
                             "10;411210100;00000000;0,00;C;0,00;100,00;100,00;C;\r\n"
                             "10;452130100;00000000;0,00;C;80,00;400,00;320,00;C;\r\n"
                             "10;481110000;00000000;0,00;C;0,00;0,00;0,00;C;\r\n";
    EXPECT_EQ(ConciliacaoAM::Variacoes(dvp, velho),
              (QStringList{QStringLiteral("DVP 10 field 5: 400,00, the trial balance's 45 accounts 320,00"),
                           QStringLiteral("DVP 20 field 1: 0,00, the trial balance's 31 accounts 150,00"),
                           QStringLiteral("DVP 20 field 3: 150,00, the trial balance's 33 accounts 0,00"),
                           QStringLiteral("DVP 20 field 5: 80,00, the trial balance's 35 accounts 0,00"),
                           QStringLiteral("account 481110000: in no line of DVP")}));
}

// A forecast of 500,00 (300,00 free, 200,00 earmarked), appropriated whole.
TArquivos Plano(const char* metas, const char* mtfis)
{
    return {{QStringLiteral("REC.CSV"), "11;1;1500000;300,00;\r\n11;2;1540000;200,00;\r\n"},
            {QStringLiteral("DSP.CSV"), "11;1;1500000;300,00;\r\n11;2;1540000;200,00;\r\n"},
            {QStringLiteral("MTBIARREC.CSV"), metas},
            {QStringLiteral("MTFIS.CSV"), mtfis}};
}

TEST(ConciliacaoExercicio, TheTargetsAreTheBudgets)
{
    const char* mtfis = "2026;2;500,00;500,00;0,00;\r\n2027;2;520,00;520,00;0,00;\r\n";
    EXPECT_EQ(ConciliacaoAM::Metas(Plano("100,00;100,00;100,00;100,00;50,00;50,00;\r\n", mtfis), 2026), QStringList());
    // Another municipality's targets.
    EXPECT_EQ(ConciliacaoAM::Metas(Plano("5000,00;0,00;0,00;0,00;0,00;0,00;\r\n", "2026;2;48500,00;49100,00;0,00;\r\n"), 2026),
              (QStringList{QStringLiteral("MTBIARREC: 1 lines, targets 5000,00, REC's forecast 500,00"),
                           QStringLiteral("MTFIS 2026: revenue target 48500,00, REC's forecast 500,00"),
                           QStringLiteral("MTFIS 2026: expenditure target 49100,00, DSP's appropriations 500,00")}));
}

TEST(ConciliacaoExercicio, EveryRevenueTheMonthCollectsIsForecast)
{
    const QByteArray rec("10;1;02;1;95;17115111;9000,00;\r\n11;1;1500000;0000; ; ; ; ; ; ;9000,00;\r\n"
                         "10;2;02;2; ;17515001;6000,00;\r\n11;2;1540000;0000; ; ; ; ; ; ;6000,00;\r\n");
    const std::map<QString, qint64> plano = ConciliacaoAM::Previsao_Do_Plano(
        "10;1;02;2; ;17115111;FPM;1200000,00;\r\n11;1;1500000;1200000,00;\r\n"
        "10;2;02;1;95;17115111;(DEDUCAO) FPM;-240000,00;\r\n11;2;1500000;-240000,00;\r\n"
        "10;3;02;2; ;17515001;FUNDEB;72000,00;\r\n11;3;1540000;72000,00;\r\n");
    EXPECT_EQ(ConciliacaoAM::Receitas_Previstas(rec, plano), QStringList());
    // The fund's return collected on a budget that forecast none of it.
    std::map<QString, qint64> semRetorno = plano;
    semRetorno.erase(QStringLiteral("2;17515001;1540000"));
    EXPECT_EQ(ConciliacaoAM::Receitas_Previstas(rec, semRetorno),
              QStringList{QStringLiteral("REC 2: 2;17515001;1540000 collected 6000,00 with no forecast")});
}

TEST(ConciliacaoExercicio, EveryCpfAndCnpjHasItsCheckDigits)
{
    EXPECT_TRUE(ConciliacaoAM::Digitos_Validos(QStringLiteral("52998224725")));
    EXPECT_TRUE(ConciliacaoAM::Digitos_Validos(QStringLiteral("27865757000102")));
    EXPECT_FALSE(ConciliacaoAM::Digitos_Validos(QStringLiteral("11111111111")));
    const std::vector<ConciliacaoAM::TDocumento> tabela{{"OPS", "11", 14}, {"NTF", "10", 14, true}};
    const auto pacote = [](const char* credor, const char* emitente) {
        return TArquivos{
            {QStringLiteral("OPS.CSV"),
             QByteArray("11;2;02001;1381;22052026;1;120;14052026;1;18052026;1500000;1001;20,00;2;") + credor + "; ; ; ;\r\n"},
            {QStringLiteral("NTF.CSV"), QByteArray("10;1;02;4410; ;2;27865757000102; ;0012345670089;1234;X;35000000;MG;1;3126") + emitente
                                            + "550010000044101202605188; ; ;\r\n"}};
    };
    EXPECT_EQ(ConciliacaoAM::Documentos(pacote("27865757000102", "0527865757000102"), tabela), QStringList());
    EXPECT_EQ(ConciliacaoAM::Documentos(pacote("45678901000138", "0523456789000110"), tabela),
              (QStringList{QStringLiteral("OPS 11 field 15: document 45678901000138"),
                           QStringLiteral("NTF 10 field 15: key's CNPJ 23456789000110")}));
}

// An instalment paid into the beneficiary's account and a debt paid down
// are the month's payments to them.
TEST(ConciliacaoExercicio, WhatTheMonthSaysItPaidItsOrdersPaid)
{
    const std::vector<ConciliacaoAM::TPago> tabela{{"CONGE", "31", 8, 9}, {"DDC", "20", 7, 11}};
    const auto pacote = [](const char* pago) {
        return TArquivos{
            {QStringLiteral("OPS.CSV"),
             QByteArray("11;2;02001;1381;22052026;1;120;14052026;1;18052026;1500000;1001;") + pago
                 + ";2;17217985000104; ; ;\r\n"},
            {QStringLiteral("CONGE.CSV"), QByteArray("31;1;001;3021;7;12345;6;2;17217985000104;1200,00;\r\n")},
            {QStringLiteral("DDC.CSV"), QByteArray("20;02;PARC. 60 MESES;02082021;05; ;2;29979036000140; ;300,00;0,00;"
                                                   "0,00;0,00;0,00;0,00;300,00;\r\n")}};
    };
    EXPECT_EQ(ConciliacaoAM::Pagamentos(pacote("1200,00"), tabela), QStringList());
    // The instalment no order paid.
    EXPECT_EQ(ConciliacaoAM::Pagamentos(pacote("20,00"), tabela),
              QStringList{QStringLiteral("CONGE 31: 1200,00 paid to 17217985000104, OPS 20,00")});
}

// March cancels 42,00 of an unprocessed payable carried over; May
// liquidates 10,00 of another and pays 4,00 of it, and February pays a
// processed one of 18,00. Positions as the fixture's own (RSP 20's kind 2
// and amount 3, OPS 11's kind 1 and amount 2, LQD 10's kind 1 and amount 2).
const ConciliacaoAM::TCamposRestos kRestos{.rsp20Tipo = 2, .rsp20Valor = 3, .ops11Tipo = 1, .ops11Valor = 2,
                                           .lqd10Tipo = 1, .lqd10Valor = 2};

const std::vector<TArquivos> kRestosDoAno = {
    {},
    {{QStringLiteral("OPS.CSV"), "11;3;18,00;\r\n11;1;99,00;\r\n"}},
    {{QStringLiteral("RSP.CSV"), "20;1;2;42,00;\r\n21;1;42,00;\r\n"}},
    {},
    {{QStringLiteral("LQD.CSV"), "10;2;10,00;\r\n10;1;77,00;\r\n"}, {QStringLiteral("OPS.CSV"), "11;4;4,00;\r\n"}}};

const QByteArray kRestosBalancete = "10;531100000;00000000;60,00;D;0,00;0,00;60,00;D;\r\n"
                                    "10;532100000;00000000;18,00;D;0,00;0,00;18,00;D;\r\n"
                                    "10;631100000;00000000;18,00;C;10,00;0,00;8,00;C;\r\n"
                                    "10;631300000;00000000;0,00;C;4,00;10,00;6,00;C;\r\n"
                                    "10;631400000;00000000;0,00;C;0,00;4,00;4,00;C;\r\n"
                                    "10;631900000;00000000;42,00;C;0,00;0,00;42,00;C;\r\n"
                                    "10;632200000;00000000;18,00;C;0,00;0,00;18,00;C;\r\n";

TEST(ConciliacaoExercicio, TheCarriedOverPayablesAreWhatTheYearDidWithThem)
{
    EXPECT_EQ(ConciliacaoAM::Restos(kRestosBalancete, kRestosDoAno, kRestos), QStringList());
    // The cancelled and the processed payables off their controls, as the
    // demo's journal once had them: only May's payable booked.
    QByteArray fora = Trocar(kRestosBalancete, "10;532100000;00000000;18,00;D;0,00;0,00;18,00;D;", "");
    fora = Trocar(fora, "10;632200000;00000000;18,00;C;0,00;0,00;18,00;C;", "");
    fora = Trocar(fora, "10;531100000;00000000;60,00;D;0,00;0,00;60,00;D;", "10;531100000;00000000;18,00;D;0,00;0,00;18,00;D;");
    fora = Trocar(fora, "10;631900000;00000000;42,00;C;0,00;0,00;42,00;C;", "");
    EXPECT_EQ(ConciliacaoAM::Restos(fora, kRestosDoAno, kRestos),
              (QStringList{QStringLiteral("not processed cancelled: BALANCETE 0,00 D, the packages 42,00 C"),
                           QStringLiteral("processed paid: BALANCETE 0,00 D, the packages 18,00 C")}));
    // An inscription its controls do not account for.
    const QByteArray solto = Trocar(kRestosBalancete, "10;531100000;00000000;60,00;D;0,00;0,00;60,00;D;",
                                    "10;531100000;00000000;70,00;D;0,00;0,00;70,00;D;");
    EXPECT_EQ(ConciliacaoAM::Restos(solto, kRestosDoAno, kRestos),
              (QStringList{QStringLiteral("not processed inscribed: 531 70,00 D, its controls 631 60,00 C")}));
}

// A debt owed on the register is on the trial balance's debt accounts and
// the balance sheet's lines: an account of another kind counts for neither.
TEST(ConciliacaoExercicio, TheDebtOwedIsTheBooksDebt)
{
    const QByteArray balancete("10;221430100;00000000;1000,00;C;0,00;200,00;1200,00;C;\r\n"
                               "10;224240000;00000000;0,00;C;0,00;300,00;300,00;C;\r\n"
                               "10;231110000;00000000;700,00;D;0,00;0,00;700,00;D;\r\n");
    const QByteArray bp("20;0,00;0,00;1200,00;300,00;\r\n");
    const ConciliacaoAM::TCamposDivida campos{"20", {3, 4}};
    EXPECT_EQ(ConciliacaoAM::Divida(150000, balancete, {"221430100", "224240000"}, bp, campos), QStringList());
    // The state debt off the books: on neither.
    EXPECT_EQ(ConciliacaoAM::Divida(150000, balancete, {"221430100"}, "20;0,00;0,00;1200,00;0,00;\r\n", campos),
              (QStringList{QStringLiteral("consolidated debt: owed 1500,00, BALANCETE 1200,00"),
                           QStringLiteral("consolidated debt: owed 1500,00, BP 1200,00")}));
}

} // namespace ConciliacaoExercicio2026Test_
