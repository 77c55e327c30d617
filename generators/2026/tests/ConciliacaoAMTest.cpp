// The test kit's reconciliation of a monthly package's bank, cash,
// reconciliation and revenue files: a small package that adds up, and the
// same package with one fault at a time, each named by what no longer adds
// up.
#include "generators/common/testkit/ConciliacaoAM.h"

#include <QByteArray>
#include <map>
#include <gtest/gtest.h>

namespace ConciliacaoAM2026Test_ {

// Account 10 opens with 100,00, collects 60,00 of IPTU and sends 10,00 to
// account 20, which sends 4,00 to the cash; the IPTU is the month's revenue.
std::map<QString, QByteArray> Pacote()
{
    return {{QStringLiteral("CTB.CSV"), "20;02;10;1500000;1;100,00;150,00;\r\n"
                                        "21;10;1500000;1;1;01; ;1;60,00; ; ; ; ;\r\n"
                                        "22;1;2; ;11125001;1500000;0000;1;60,00;\r\n"
                                        "21;10;1500000;2;2;06; ;1;10,00;20;1500000;1; ;\r\n"
                                        "20;02;20;1500000;1;0,00;6,00;\r\n"
                                        "21;20;1500000;3;1;05; ;1;10,00;10;1500000;1; ;\r\n"
                                        "21;20;1500000;4;2;11; ;1;4,00; ;1500000; ; ;\r\n"},
            {QStringLiteral("CAIXA.CSV"), "10;02;0,00;4,00;\r\n"
                                          "11;1500000;0,00;4,00;\r\n"
                                          "12;1;1500000;1;03; ;4,00;20;1500000; ;\r\n"},
            {QStringLiteral("CONCIBANC.CSV"), "10;02;10;0,00;150,00;\r\n"
                                              "11;02;10;1;11052030;05;1;IPTU;60,00;\r\n"
                                              "10;02;20;0,00;6,00;\r\n"},
            {QStringLiteral("REC.CSV"), "10;1;02;2; ;11125001;60,00;\r\n"
                                        "11;1;1500000;0000; ; ; ; ; ; ;60,00;\r\n"},
            {QStringLiteral("ARC.CSV"), "99;\r\n"}};
}

TEST(ConciliacaoAM, ASmallPackageAddsUp)
{
    EXPECT_EQ(ConciliacaoAM::Diferencas(Pacote()), QStringList());
}

struct Falha {
    const char* nome;
    const char* arquivo;
    const char* linha; // replaced
    const char* por;   // empty: the line removed
    QStringList diferencas;
};

class ConciliacaoAMFalhas : public ::testing::TestWithParam<Falha> {};

TEST_P(ConciliacaoAMFalhas, IsNamed)
{
    const Falha& f = GetParam();
    std::map<QString, QByteArray> pacote = Pacote();
    QByteArray& arquivo = pacote[QString::fromLatin1(f.arquivo)];
    const QByteArray linha = QByteArray(f.linha) + "\r\n";
    ASSERT_TRUE(arquivo.contains(linha));
    arquivo.replace(linha, *f.por ? QByteArray(f.por) + "\r\n" : QByteArray());
    EXPECT_EQ(ConciliacaoAM::Diferencas(pacote), f.diferencas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConciliacaoAMFalhas,
    ::testing::Values(
        // A balance whose movements do not reach its closing balance, which
        // the reconciliation's book balance no longer is either.
        Falha{"Saldo", "CTB.CSV", "20;02;10;1500000;1;100,00;150,00;", "20;02;10;1500000;1;100,00;140,00;",
              {QStringLiteral("CTB 20 10/1500000/1: 100,00 + 50,00 moved is not the closing 140,00"),
               QStringLiteral("CONCIBANC 10 10: book balance 150,00, CTB's closing 140,00")}},
        // A revenue movement without its detail, and so without the revenue.
        Falha{"Detalhe", "CTB.CSV", "22;1;2; ;11125001;1500000;0000;1;60,00;", "",
              {QStringLiteral("CTB 21 1 (01) of 10/1500000/1: 60,00, its 22 0,00"),
               QStringLiteral("revenue 2//11125001/1500000/0000: REC-ARC 60,00, CTB+CAIXA 0,00")}},
        // The revenue under a source the bank account has not.
        Falha{"Fonte", "REC.CSV", "11;1;1500000;0000; ; ; ; ; ; ;60,00;", "11;1;0000000;0000; ; ; ; ; ; ;60,00;",
              {QStringLiteral("revenue 2//11125001/0000000/0000: REC-ARC 60,00, CTB+CAIXA 0,00"),
               QStringLiteral("revenue 2//11125001/1500000/0000: REC-ARC 0,00, CTB+CAIXA 60,00")}},
        // A transfer whose entry does not name the source it came from.
        Falha{"Transferencia", "CTB.CSV", "21;20;1500000;3;1;05; ;1;10,00;10;1500000;1; ;",
              "21;20;1500000;3;1;05; ;1;10,00;10; ;1; ;",
              {QStringLiteral("CTB transfer 10//20/1500000: out 0,00, in 10,00"),
               QStringLiteral("CTB transfer 10/1500000/20/1500000: out 10,00, in 0,00")}},
        // The cash takes a withdrawal from an account that did not send it.
        Falha{"Caixa", "CAIXA.CSV", "12;1;1500000;1;03; ;4,00;20;1500000; ;", "12;1;1500000;1;03; ;4,00;30;1500000; ;",
              {QStringLiteral("withdrawal to the cash 20/1500000/1500000: CTB 4,00, CAIXA 0,00"),
               QStringLiteral("withdrawal to the cash 30/1500000/1500000: CTB 0,00, CAIXA 4,00")}},
        // An account the reconciliation leaves out.
        Falha{"Conciliacao", "CONCIBANC.CSV", "10;02;20;0,00;6,00;", "",
              {QStringLiteral("CTB account 20: no reconciliation (CONCIBANC 10)")}},
        // A movement of a source the account has no balance of.
        Falha{"SemSaldo", "CTB.CSV", "21;20;1500000;4;2;11; ;1;4,00; ;1500000; ; ;",
              "21;20;1540000;4;2;11; ;1;4,00; ;1500000; ; ;",
              {QStringLiteral("CTB 21 4 of 20/1540000/1: no balance (20)"),
               QStringLiteral("CTB 20 20/1500000/1: 0,00 + 10,00 moved is not the closing 6,00"),
               QStringLiteral("withdrawal to the cash 20/1500000/1500000: CTB 0,00, CAIXA 4,00"),
               QStringLiteral("withdrawal to the cash 20/1540000/1500000: CTB 4,00, CAIXA 0,00")}}),
    [](const auto& i) { return std::string(i.param.nome); });

// The layout of three-digit sources (2022): no CO code, REC's six document
// fields, the reconciliation only of an account with pending items, and the
// cash's reversal another movement. Account 10 collects 60,00 of IPTU and
// gives 5,00 of it out as a deduction; the cash collects 30,00 of ISS and
// reverses 2,00 of it; account 30 has a bank fee pending and no movement.
std::map<QString, QByteArray> Pacote2022()
{
    return {{QStringLiteral("CTB.CSV"), "20;02;10;100;1;0,00;55,00;\r\n"
                                        "21;10;100;1;1;01; ;1;60,00; ; ; ;\r\n"
                                        "22;1;2; ;11125001;100;1;60,00;\r\n"
                                        "21;10;100;2;2;02; ;1;5,00; ; ; ;\r\n"
                                        "22;2;1;95;11125001;100;1;5,00;\r\n"},
            {QStringLiteral("CAIXA.CSV"), "10;02;0,00;28,00;\r\n"
                                          "11;100;0,00;28,00;\r\n"
                                          "12;3;100;1;01; ;30,00; ; ;\r\n"
                                          "13;3;02; ;11145111;100;30,00;\r\n"
                                          "12;4;100;2;10;Outras movimentacoes;2,00; ; ;\r\n"},
            {QStringLiteral("CONCIBANC.CSV"), "10;02;30;-1,00;0,00;\r\n"
                                              "11;02;30;4;25052022;02; ;TARIFA;1,00;\r\n"},
            {QStringLiteral("REC.CSV"), "10;1;02;2; ;11125001;2; ;3;60,00;\r\n"
                                        "11;1;100; ; ; ; ; ; ;60,00;\r\n"
                                        "10;2;02;2; ;11145111;2; ;3;30,00;\r\n"
                                        "11;2;100; ; ; ; ; ; ;30,00;\r\n"
                                        "10;3;02;1;95;11125001;2; ;3;5,00;\r\n"
                                        "11;3;100; ; ; ; ; ; ;5,00;\r\n"},
            {QStringLiteral("ARC.CSV"), "20;02;1;2; ;11145111;2; ;3;2,00;\r\n"
                                        "21;1;100; ; ; ; ; ; ;2,00;\r\n"}};
}

TEST(ConciliacaoAM, APackageOfThreeDigitSourcesAddsUpInItsLayout)
{
    EXPECT_EQ(ConciliacaoAM::Diferencas(Pacote2022(), ConciliacaoAM::Sem_CO()), QStringList());
    // Without the deduction's detail, and with a book balance that is not
    // the account's, each is named.
    std::map<QString, QByteArray> p = Pacote2022();
    p[QStringLiteral("CTB.CSV")].replace("22;2;1;95;11125001;100;1;5,00;\r\n", "");
    p[QStringLiteral("CONCIBANC.CSV")].replace("10;02;30;-1,00;0,00;", "10;02;30;-1,00;3,00;");
    EXPECT_EQ(ConciliacaoAM::Diferencas(p, ConciliacaoAM::Sem_CO()),
              (QStringList{QStringLiteral("CTB 21 2 (02) of 10/100/1: 5,00, its 22 0,00"),
                           QStringLiteral("revenue 1/95/11125001/100/: REC 5,00, CTB+CAIXA 0,00"),
                           QStringLiteral("CONCIBANC 10 30: book balance 3,00, CTB's closing 0,00")}));
}


// The layouts before the CEC kind (2018 to 2020's field positions): no
// CONCIBANC, the balance keyed by account and source, the movement's amount
// after its description, REC 11 with four document fields, and the cash's
// withdrawal a bank transfer (kind 06) to the cash's account 90, which CTB
// does not send. Account 10 opens with 100,00, takes 40,00 and sends 30,00
// to the cash; the cash collects 20,00 of IPTU.
std::map<QString, QByteArray> PacoteSemCec()
{
    return {{QStringLiteral("CTB.CSV"), "20;02;10;100;100,00;110,00;\r\n"
                                        "21;10;100;1;1;99;Outras movimentacoes;40,00; ; ;\r\n"
                                        "21;10;100;2;2;06; ;30,00;90;100;\r\n"},
            {QStringLiteral("CAIXA.CSV"), "10;02;0,00;50,00;\r\n"
                                          "11;100;0,00;50,00;\r\n"
                                          "12;1;100;1;01; ;20,00; ; ;\r\n"
                                          "13;1;02; ;11180111;100;20,00;\r\n"
                                          "12;2;100;1;03; ;30,00;10;100;\r\n"},
            {QStringLiteral("REC.CSV"), "10;1;02;2; ;11180111;20,00;\r\n"
                                        "11;1;100; ; ; ; ;20,00;\r\n"},
            {QStringLiteral("ARC.CSV"), "99;\r\n"}};
}

TEST(ConciliacaoAM, APackageWithoutCecNorReconciliationAddsUpInItsLayout)
{
    const ConciliacaoAM::TLayout layout{.ctb22CO = -1, .ctb22Valor = 7, .caixa13CO = -1, .caixa13Valor = 6,
                                        .rec11CO = -1, .rec11Valor = 7, .concibancTodas = false, .recMenosArc = false,
                                        .ctb20Cec = -1, .ctb20Abertura = 4, .ctb21Cec = -1, .ctb21Valor = 7,
                                        .ctb21OutraConta = 8, .ctb21OutraFonte = 9, .comConcibanc = false,
                                        .caixaPorTransferencia = true};
    EXPECT_EQ(ConciliacaoAM::Diferencas(PacoteSemCec(), layout), QStringList());
    // The transfer read as one between two bank accounts, and a cash that
    // takes 5,00 less than the bank sent, are each named.
    ConciliacaoAM::TLayout entreContas = layout;
    entreContas.caixaPorTransferencia = false;
    EXPECT_EQ(ConciliacaoAM::Diferencas(PacoteSemCec(), entreContas),
              (QStringList{QStringLiteral("CTB transfer 10/100/90/100: out 30,00, in 0,00"),
                           QStringLiteral("withdrawal to the cash 10/100/100: CTB 0,00, CAIXA 30,00")}));
    std::map<QString, QByteArray> p = PacoteSemCec();
    p[QStringLiteral("CAIXA.CSV")] = "10;02;0,00;45,00;\r\n11;100;0,00;45,00;\r\n12;1;100;1;01; ;20,00; ; ;\r\n"
                                     "13;1;02; ;11180111;100;20,00;\r\n12;2;100;1;03; ;25,00;10;100;\r\n";
    EXPECT_EQ(ConciliacaoAM::Diferencas(p, layout),
              QStringList{QStringLiteral("withdrawal to the cash 10/100/100: CTB 30,00, CAIXA 25,00")});
}

// The month's books: commitment 7 of May (100,00, 10,00 annulled) is
// liquidated for 80,00 (5,00 annulled) and paid 55,00 to the consortium,
// 50,00 from account 10 and 5,00 from the cash; 6,00 of it and 3,00 of an
// April extra-budget payment come back into account 10; a payable of 2025
// is liquidated for 20,00.
std::map<QString, QByteArray> Livros()
{
    return {{QStringLiteral("CTB.CSV"), "20;02;10;1500000;1;100,00;59,00;\r\n"
                                        "21;10;1500000;1;2;08; ;1;50,00; ; ; ; ;\r\n"
                                        "21;10;1500000;2;1;99;Outras movimentacoes;1;9,00; ; ; ; ;\r\n"},
            {QStringLiteral("CAIXA.CSV"), "10;02;10,00;5,00;\r\n"
                                          "11;1500000;10,00;5,00;\r\n"
                                          "12;1;1500000;2;06; ;5,00; ; ; ;\r\n"},
            {QStringLiteral("EMP.CSV"), "10;02;02001;04;122;0002;2010; ;339030;16;7;14052026;1;01;100,00;MATERIAL;\r\n"},
            {QStringLiteral("ANL.CSV"), "10;02;02001;7;14052026;25052026;71;1;SALDO;10,00;\r\n"},
            {QStringLiteral("LQD.CSV"), "10;1;02;02001;1;7;14052026;18052026;1;80,00;11144477735;\r\n"
                                        "10;2;02;02001;2;3;12112025;18052026;1;20,00;11144477735;\r\n"},
            {QStringLiteral("ALQ.CSV"), "10;3;02;02001;7;14052026;18052026;1;26052026;2;1;PARCIAL;5,00;\r\n"},
            {QStringLiteral("OPS.CSV"), "11;1;02001;1;22052026;1;7;14052026;1;18052026;1500000;1001;55,00;2;06990590000123; ; ; ;\r\n"
                                        "12;1;01;1;10;1500000; ;22052026;50,00;\r\n"
                                        "12;1;05;1;CX;1500000; ;22052026;5,00;\r\n"},
            {QStringLiteral("AOP.CSV"), "12;1;01;1;10;1500000; ;22052026;6,00;\r\n"},
            {QStringLiteral("EXT.CSV"), "99;\r\n"},
            {QStringLiteral("AEX.CSV"), "10;1103;1500000;1;02001;15042026;2;22052026;3,00;\r\n"},
            {QStringLiteral("CONSOR.CSV"), "20;02;06990590000123;1500000;1002;55,00;1;\r\n"},
            {QStringLiteral("RSP.CSV"), "20;1;02;02001;02001;3;2025;12112025;2;1;22052026; ;1,00;\r\n"}};
}

const ConciliacaoAM::TMes kMaio{.ano = 2026, .mes = 5, .sem = {}};

TEST(ConciliacaoAMLivros, TheMonthsBooksAgree)
{
    EXPECT_EQ(ConciliacaoAM::Livros(Livros(), kMaio), QStringList());
}

class ConciliacaoAMLivrosFalhas : public ::testing::TestWithParam<Falha> {};

// The package with the case's line replaced (or removed).
std::map<QString, QByteArray> ComFalha(std::map<QString, QByteArray> pacote, const Falha& f)
{
    QByteArray& arquivo = pacote[QString::fromLatin1(f.arquivo)];
    const QByteArray linha = QByteArray(f.linha) + "\r\n";
    EXPECT_TRUE(arquivo.contains(linha)) << f.linha;
    arquivo.replace(linha, *f.por ? QByteArray(f.por) + "\r\n" : QByteArray());
    return pacote;
}

TEST_P(ConciliacaoAMLivrosFalhas, IsNamed)
{
    EXPECT_EQ(ConciliacaoAM::Livros(ComFalha(Livros(), GetParam()), kMaio), GetParam().diferencas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConciliacaoAMLivrosFalhas,
    ::testing::Values(
        // A cheque that never leaves the bank.
        Falha{"PagamentoSemBanco", "CTB.CSV", "21;10;1500000;1;2;08; ;1;50,00; ; ; ; ;", "",
              {QStringLiteral("payments of 10/1500000: CTB/CAIXA 0,00, OPS+EXT 50,00")}},
        // The cash pays more than any order.
        Falha{"CaixaSemOrdem", "CAIXA.CSV", "12;1;1500000;2;06; ;5,00; ; ; ;", "12;1;1500000;2;06; ;8,00; ; ; ;",
              {QStringLiteral("payments of CAIXA/1500000: CTB/CAIXA 8,00, OPS+EXT 5,00")}},
        // Annulled payments whose money never comes back.
        Falha{"EstornoSemBanco", "CTB.CSV", "21;10;1500000;2;1;99;Outras movimentacoes;1;9,00; ; ; ; ;", "",
              {QStringLiteral("payments annulled of source 1500000: CTB/CAIXA 0,00, AOP+AEX 9,00")}},
        // A liquidation of May of a commitment EMP does not send.
        Falha{"LiquidacaoSemEmpenho", "LQD.CSV", "10;1;02;02001;1;7;14052026;18052026;1;80,00;11144477735;",
              "10;1;02;02001;1;8;14052026;18052026;1;80,00;11144477735;",
              {QStringLiteral("LQD 1: commitment 8 of 14052026 is not in EMP"),
               QStringLiteral("commitment 7: paid 55,00, liquidated -5,00, committed 90,00")}},
        // The year's commitment sent as a payable, and a payable of the year.
        Falha{"RestoDoAno", "LQD.CSV", "10;2;02;02001;2;3;12112025;18052026;1;20,00;11144477735;",
              "10;2;02;02001;2;3;12012026;18052026;1;20,00;11144477735;",
              {QStringLiteral("LQD 2: payable 3 of 12012026 is not of an earlier exercise")}},
        Falha{"EmpenhoDeOutroAno", "LQD.CSV", "10;2;02;02001;2;3;12112025;18052026;1;20,00;11144477735;",
              "10;2;02;02001;1;3;12112025;18052026;1;20,00;11144477735;",
              {QStringLiteral("LQD 2: commitment 3 of 12112025 is not of the exercise")}},
        // More paid than liquidated once the annulment is counted.
        Falha{"PagoAlemDoLiquidado", "ALQ.CSV", "10;3;02;02001;7;14052026;18052026;1;26052026;2;1;PARCIAL;5,00;",
              "10;3;02;02001;7;14052026;18052026;1;26052026;2;1;PARCIAL;30,00;",
              {QStringLiteral("commitment 7: paid 55,00, liquidated 50,00, committed 90,00")}},
        // More liquidated than committed once the annulment is counted.
        Falha{"LiquidadoAlemDoEmpenhado", "ANL.CSV", "10;02;02001;7;14052026;25052026;71;1;SALDO;10,00;",
              "10;02;02001;7;14052026;25052026;71;1;SALDO;30,00;",
              {QStringLiteral("commitment 7: paid 55,00, liquidated 75,00, committed 70,00")}},
        // A consortium's transfer that no payment made.
        Falha{"ConsorcioSemPagamento", "CONSOR.CSV", "20;02;06990590000123;1500000;1002;55,00;1;",
              "20;02;06990590000123;1500000;1002;60,00;1;",
              {QStringLiteral("consortium 06990590000123: CONSOR 60,00, OPS 55,00")}},
        // A payable of the package's own exercise.
        Falha{"RestoDoExercicio", "RSP.CSV", "20;1;02;02001;02001;3;2025;12112025;2;1;22052026; ;1,00;",
              "20;1;02;02001;02001;3;2026;12112025;2;1;22052026; ;1,00;",
              {QStringLiteral("RSP 20 1: commitment 3 of the exercise 2026")}}),
    [](const ::testing::TestParamInfo<Falha>& i) { return std::string(i.param.nome); });

// The same month with 4,00 of INSS withheld from the payment from account
// 10: the cheque is 46,00, and the amount withheld crosses the bank, out of
// account 10 and back into it as an extra-budget receipt, both other
// movements, beside the annulments' 9,00 that came back.
std::map<QString, QByteArray> Retencao()
{
    std::map<QString, QByteArray> p = Livros();
    p[QStringLiteral("CTB.CSV")] = "20;02;10;1500000;1;100,00;63,00;\r\n"
                                   "21;10;1500000;1;2;08; ;1;46,00; ; ; ; ;\r\n"
                                   "21;10;1500000;2;1;99;Outras movimentacoes;1;13,00; ; ; ; ;\r\n"
                                   "21;10;1500000;3;2;99;Outras movimentacoes;1;4,00; ; ; ; ;\r\n";
    p[QStringLiteral("OPS.CSV")].replace("12;1;01;1;10;1500000; ;22052026;50,00;\r\n",
                                         "12;1;01;1;10;1500000; ;22052026;46,00;\r\n");
    p[QStringLiteral("OPS.CSV")] += "13;1;0001; ;4,00;\r\n";
    return p;
}

TEST(ConciliacaoAMLivros, AWithholdingThatCrossesTheBankIsNoAnnulment)
{
    EXPECT_EQ(ConciliacaoAM::Livros(Retencao(), kMaio), QStringList());
}

class ConciliacaoAMRetencaoFalhas : public ::testing::TestWithParam<Falha> {};

TEST_P(ConciliacaoAMRetencaoFalhas, IsNamed)
{
    EXPECT_EQ(ConciliacaoAM::Livros(ComFalha(Retencao(), GetParam()), kMaio), GetParam().diferencas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConciliacaoAMRetencaoFalhas,
    ::testing::Values(
        // The amount withheld never leaves the paying account, so its
        // receipt is unexplained.
        Falha{"RetidoSemSaida", "CTB.CSV", "21;10;1500000;3;2;99;Outras movimentacoes;1;4,00; ; ; ; ;", "",
              {QStringLiteral("payments annulled of source 1500000: CTB/CAIXA 13,00, AOP+AEX 9,00"),
               QStringLiteral("withheld from payments of 10/1500000: CTB 0,00, OPS 4,00")}},
        // It leaves the account and never comes back as the receipt.
        Falha{"RetidoSemEntrada", "CTB.CSV", "21;10;1500000;2;1;99;Outras movimentacoes;1;13,00; ; ; ; ;",
              "21;10;1500000;2;1;99;Outras movimentacoes;1;9,00; ; ; ; ;",
              {QStringLiteral("payments annulled of source 1500000: CTB/CAIXA 5,00, AOP+AEX 9,00")}},
        // The bank's other exit is no amount any payment withheld.
        Falha{"SaidaSemRetencao", "OPS.CSV", "13;1;0001; ;4,00;", "",
              {QStringLiteral("withheld from payments of 10/1500000: CTB 4,00, OPS 0,00")}}),
    [](const ::testing::TestParamInfo<Falha>& i) { return std::string(i.param.nome); });

// A check left out names nothing.
TEST(ConciliacaoAMLivros, ACheckLeftOutNamesNothing)
{
    std::map<QString, QByteArray> pacote = Livros();
    pacote[QStringLiteral("CONSOR.CSV")] = "20;02;06990590000123;1500000;1002;60,00;1;\r\n";
    EXPECT_EQ(ConciliacaoAM::Livros(pacote, {.ano = 2026, .mes = 5, .sem = {ConciliacaoAM::Livro::Consorcio}}),
              QStringList());
}

// The plan's units and actions against the month's commitments and
// contracts: unit 02001's action 0002/2005 is planned; a contract's card of
// an unplanned action, and one of a unit the plan does not have, are named.
TEST(ConciliacaoAMPlanejamento, TheMonthsUnitsAndActionsAreThePlans)
{
    const std::map<QString, QByteArray> plano{
        {QStringLiteral("UOC.CSV"), "02;02001; ;SECRETARIA;2;\r\n"},
        {QStringLiteral("AMP.CSV"), "10;2;2005;MANUTENCAO;MANUTENCAO;SECRETARIA MANTIDA;PERCENTUAL;\r\n"
                                    "12;02;02001;04;122;0002;2005; ;100,00;\r\n"}};
    std::map<QString, QByteArray> mensal{
        {QStringLiteral("EMP.CSV"), "10;02;02001;04;122;0002;2005; ;339030;16;120;14052026;1;01;3500,00;X;\r\n"},
        {QStringLiteral("CONTRATOS.CSV"), "10;1;20260021;02;02001;\r\n12;20260021;02;02001;04;122;0002;2005; ;339039;\r\n"}};
    EXPECT_EQ(ConciliacaoAM::Planejamento(mensal, plano), QStringList());
    mensal[QStringLiteral("CONTRATOS.CSV")] = "12;20260021;02;02001;04;122;0002;2002; ;339039;\r\n"
                                             "12;20260022;02;01000;04;122;0002;2005; ;339039;\r\n";
    EXPECT_EQ(ConciliacaoAM::Planejamento(mensal, plano),
              (QStringList{QStringLiteral("CONTRATOS 12: action 02001/0002/2002 not in AMP"),
                           QStringLiteral("CONTRATOS 12: unit 01000 not in UOC"),
                           QStringLiteral("CONTRATOS 12: action 01000/0002/2005 not in AMP")}));
}

// Where the plan sends its appropriations and revenue forecast (the layout
// of 2023 and 2024): a credit reduced in an action the budget does not fund
// and a procurement's line of it are named, and so is a source whose
// forecast is not its appropriations.
TEST(ConciliacaoAMPlanejamento, TheMonthsLinesAreBudgetedAndTheBudgetBalancesBySource)
{
    std::map<QString, QByteArray> plano{
        {QStringLiteral("UOC.CSV"), "02;02001; ;SECRETARIA;2;\r\n"},
        {QStringLiteral("AMP.CSV"), "12;02;02001;04;122;0002;2005; ;60,00;\r\n12;02;02001;04;122;0002;2006; ;1,00;\r\n"},
        {QStringLiteral("DSP.CSV"), "10;1;02;02001;04;122;0002;2005; ;319011;960000,00;\r\n11;1;1500000;960000,00;\r\n"},
        {QStringLiteral("REC.CSV"), "10;1;02;2; ;11125001;IPTU - PRINCIPAL;960000,00;\r\n11;1;1500000;960000,00;\r\n"}};
    const std::map<QString, QByteArray> mensal{
        {QStringLiteral("EMP.CSV"), "10;02;02001;04;122;0002;2005; ;339039;01;4911;14052024;1;01;3000,00;X;\r\n"},
        {QStringLiteral("CONTRATOS.CSV"), "99;\r\n"},
        {QStringLiteral("AOC.CSV"), "14;0018;03;1;02;02001;04;122;0002;2005; ; ;1500000;40000,00;\r\n"
                                    "15;0018;03;1;02;02001;04;122;0002;2006; ; ;1500000;40000,00;\r\n"},
        {QStringLiteral("ABERLIC.CSV"), "99;\r\n"},
        {QStringLiteral("DISPENSA.CSV"), "16;02;02001;2024;23;1;02;02001;04;122;0002;2006; ;339030;1500000;\r\n"}};
    const ConciliacaoAM::TPlano campos = ConciliacaoAM::Dotacoes_Numeradas();
    EXPECT_EQ(ConciliacaoAM::Planejamento(mensal, plano, campos),
              (QStringList{QStringLiteral("AOC 15: action 02001/0002/2006 not in DSP"),
                           QStringLiteral("DISPENSA 16: action 02001/0002/2006 not in DSP")}));
    plano[QStringLiteral("DSP.CSV")] += "10;2;02;02001;04;122;0002;2006; ;339030;90000,00;\r\n11;2;1500000;90000,00;\r\n"
                                         "10;3;02;02001;10;302;0010;2040; ;337170;48000,00;\r\n11;3;1600000;48000,00;\r\n";
    EXPECT_EQ(ConciliacaoAM::Planejamento(mensal, plano, campos),
              (QStringList{QStringLiteral("source 1500000: REC - DSP -90000,00"),
                           QStringLiteral("source 1600000: REC - DSP -48000,00")}));
}

// A month's commitments against their lines: two of one line and source
// within its appropriation pass; a third that takes the line past it is
// named with the line, and so is one of a source the line is not funded by.
TEST(ConciliacaoAMPlanejamento, TheMonthsCommitmentsAreWithinTheirLinesAppropriation)
{
    const std::map<QString, QByteArray> plano{
        {QStringLiteral("UOC.CSV"), "02;02001; ;SECRETARIA;2;\r\n"},
        {QStringLiteral("AMP.CSV"), "12;02;02001;12;361;0012;2012; ;1,00;\r\n"},
        {QStringLiteral("DSP.CSV"), "10;1;02;02001;12;361;0012;2012; ;319011;1250000,00;\r\n11;1;101;1250000,00;\r\n"},
        {QStringLiteral("REC.CSV"), "11;1;101;1250000,00;\r\n"}};
    std::map<QString, QByteArray> mensal{
        {QStringLiteral("EMP.CSV"), "10;02;02001;12;361;0012;2012; ;319011;00;101;15012022;2;01;1000000,00;X;\r\n"
                                    "11;02001;101;101;1000000,00;\r\n"
                                    "10;02;02001;12;361;0012;2012; ;319011;00;102;15012022;2;01;250000,00;X;\r\n"
                                    "11;02001;102;101;250000,00;\r\n"}};
    ConciliacaoAM::TPlano campos;
    campos.mensal = {{"EMP", "10", 2, 5, 6}};
    campos.dspUnidade = 3;
    campos.emp11Fonte = 3;
    EXPECT_EQ(ConciliacaoAM::Planejamento(mensal, plano, campos), QStringList());
    mensal[QStringLiteral("EMP.CSV")] += "10;02;02001;12;361;0012;2012; ;319011;00;103;15012022;2;01;0,01;X;\r\n"
                                         "11;02001;103;101;0,01;\r\n"
                                         "10;02;02001;12;361;0012;2012; ;319011;00;104;15012022;2;01;70000,00;X;\r\n"
                                         "11;02001;104;166;70000,00;\r\n";
    EXPECT_EQ(ConciliacaoAM::Planejamento(mensal, plano, campos),
              (QStringList{QStringLiteral("EMP on 02001/0012/2012/319011/101: committed 1250000,01, appropriated 1250000,00"),
                           QStringLiteral("EMP on 02001/0012/2012/319011/166: committed 70000,00, appropriated 0,00")}));
}

// The budget's actions against the plan's: an action whose lines together
// are its first year's resources passes; one planned with less than its
// appropriations, and one the plan lacks, are named.
TEST(ConciliacaoAMPlanejamento, EveryBudgetedActionIsPlannedWithItsAppropriations)
{
    std::map<QString, QByteArray> plano{
        {QStringLiteral("UOC.CSV"), "02;02001; ;SECRETARIA;2;\r\n"},
        {QStringLiteral("AMP.CSV"), "12;02;02001;04;122;0002;2005; ;100,00;100,00;100,00;100,00;180000,00;189000,00;198450,00;"
                                    "208372,50;\r\n"},
        {QStringLiteral("DSP.CSV"), "10;1;02;02001;04;122;0002;2005; ;339039;100000,00;\r\n11;1;1500000;100000,00;\r\n"
                                    "10;2;02;02001;04;122;0002;2005; ;339030;80000,00;\r\n11;2;1500000;80000,00;\r\n"},
        {QStringLiteral("REC.CSV"), "11;1;1500000;180000,00;\r\n"}};
    const std::map<QString, QByteArray> mensal{{QStringLiteral("EMP.CSV"), "99;\r\n"}};
    ConciliacaoAM::TPlano campos;
    campos.mensal = {{"EMP", "10", 2, 5, 6}};
    campos.dspUnidade = 3;
    campos = ConciliacaoAM::Com_Acoes_Do_Orcamento(campos, 12);
    EXPECT_EQ(ConciliacaoAM::Planejamento(mensal, plano, campos), QStringList());
    plano[QStringLiteral("AMP.CSV")] += "12;02;02001;04;122;0002;2010; ;100,00;100,00;100,00;100,00;95000,00;99750,00;"
                                        "104737,50;109974,38;\r\n";
    plano[QStringLiteral("DSP.CSV")] += "10;3;02;02001;04;122;0002;2010; ;319011;1140000,00;\r\n11;3;1500000;1140000,00;\r\n"
                                        "10;4;02;02001;04;122;0002;1001; ;449052;45000,00;\r\n11;4;1500000;45000,00;\r\n";
    plano[QStringLiteral("REC.CSV")] = "11;1;1500000;1365000,00;\r\n";
    EXPECT_EQ(ConciliacaoAM::Planejamento(mensal, plano, campos),
              (QStringList{QStringLiteral("DSP: action 02001/0002/1001 not in AMP"),
                           QStringLiteral("AMP on 02001/0002/2010: first year 95000,00, appropriated 1140000,00")}));
}

} // namespace ConciliacaoAM2026Test_

// The plan's own units: the chamber's action and its two lines in a unit
// UOC lists pass; without the unit in UOC, the action and the lines name it
// once each.
TEST(ConciliacaoAMPlanejamento, EveryUnitOfThePlansActionsAndLinesIsInUOC)
{
    const QByteArray uoc = "02;02001; ;SECRETARIA;2;\r\n";
    std::map<QString, QByteArray> plano{
        {QStringLiteral("UOC.CSV"), "01;01001; ;CAMARA MUNICIPAL;2;\r\n" + uoc},
        {QStringLiteral("AMP.CSV"), "12;02;02001;04;122;0002;2005; ;100,00;\r\n12;01;01001;01;031;0001;2001; ;100,00;\r\n"},
        {QStringLiteral("DSP.CSV"), "10;1;02;02001;04;122;0002;2005; ;339039;180000,00;\r\n11;1;1500000;180000,00;\r\n"
                                    "10;2;01;01001;01;031;0001;2001; ;339030;30000,00;\r\n11;2;1500000;30000,00;\r\n"
                                    "10;3;01;01001;01;031;0001;2001; ;339039;12000,00;\r\n11;3;1500000;12000,00;\r\n"},
        {QStringLiteral("REC.CSV"), "11;1;1500000;222000,00;\r\n"}};
    const std::map<QString, QByteArray> mensal{{QStringLiteral("EMP.CSV"), "99;\r\n"}};
    ConciliacaoAM::TPlano campos;
    campos.mensal = {{"EMP", "10", 2, 5, 6}};
    campos.dspUnidade = 3;
    EXPECT_EQ(ConciliacaoAM::Planejamento(mensal, plano, campos), QStringList());
    plano[QStringLiteral("UOC.CSV")] = uoc;
    EXPECT_EQ(ConciliacaoAM::Planejamento(mensal, plano, campos),
              (QStringList{QStringLiteral("AMP 12: unit 01001 not in UOC"),
                           QStringLiteral("DSP 10: unit 01001 not in UOC")}));
}
