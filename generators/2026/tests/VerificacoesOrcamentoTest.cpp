// The budget, revenue and payment checks: the rows that break each one and
// the exact log rows they write under the open file, the rows that pass,
// and other entities' and client bases' rows, which write nothing.
#include "generators/2026/tests/LogVerificacao.h"

namespace VerificacoesOrcamentoTest_ {

using VerificacoesOrcamento = LogVerificacao_::Verificacao;

// Group A1 is the only one that meets all the conditions at once: three rows in May, a decree of
// type 'D', a relation code and an account of entity 1. Each other group misses one of them, so a
// condition dropped from the query would show up as an extra row here.
TEST_F(VerificacoesOrcamento, DecreeLinkReportedFromThreeUsesInTheMonth)
{
    // The alterations carry no entity of their own. It is reached through FICHA: account 1 belongs
    // to entity 1 in DESDIS and account 2 to entity 2, which is the only thing that keeps group E5
    // out.
    Prepara({
        QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (1, 1)"),
        QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (2, 2)"),
        QStringLiteral("INSERT INTO CADDECRETO (PK_CADDECRETO, DECRETONUM, DECRETOTIPO) VALUES (1, '10/2026', 'D')"),
        QStringLiteral("INSERT INTO CADDECRETO (PK_CADDECRETO, DECRETONUM, DECRETOTIPO) VALUES (2, '11/2026', 'L')"),
        // Three times in May: reported.
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (1, 1, '2026-05-02', 1, 'A1')"),
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (2, 1, '2026-05-03', 1, 'A1')"),
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (3, 1, '2026-05-04', 1, 'A1')"),
        // Twice: not.
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (4, 1, '2026-05-02', 1, 'B2')"),
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (5, 1, '2026-05-03', 1, 'B2')"),
        // Three times, one of them in April: not.
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (6, 1, '2026-04-30', 1, 'C3')"),
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (7, 1, '2026-05-03', 1, 'C3')"),
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (8, 1, '2026-05-04', 1, 'C3')"),
        // Three times in a decree of another type, or without a link: not.
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (9, 1, '2026-05-02', 2, 'D4')"),
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (10, 1, '2026-05-03', 2, 'D4')"),
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (11, 1, '2026-05-04', 2, 'D4')"),
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO) VALUES (12, 1, '2026-05-02', 1)"),
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO) VALUES (13, 1, '2026-05-03', 1)"),
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO) VALUES (14, 1, '2026-05-04', 1)"),
        // Three times on another entity's account: not.
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (15, 2, '2026-05-02', 1, 'E5')"),
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (16, 2, '2026-05-03', 1, 'E5')"),
        QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, FK_DECRETO, CODPAR) VALUES (17, 2, '2026-05-04', 1, 'E5')"),
    });
    // The three A1 rows must give a single log row, carrying the decree number looked up in
    // CADDECRETO and the shared code. The comparison is of the exact text, so the double spaces
    // inside the message count too.
    dm->Verificar_Decreto_Duplicado();
    EXPECT_EQ(Texto(), Texto({Erro(QStringLiteral("Código de origem/relacionamento duplicado!"),
                                   QStringLiteral("Verificar código de relacionamento da Suplementação no CONTAS!  "
                                                  "Decreto: 10/2026 - Cod. relac.: A1"))}));
}

// The run's entity, with a paid order of every kind the first query leaves
// out and one whose apportionment is short.
const char* const kOrdensNaoListadas[] = {
    "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) VALUES (3, 13, 1, 'S', '2026-06-01', 100)",
    "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) VALUES (4, 14, 1, 'N', '2026-05-01', 100)",
    "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, VALOR) VALUES (5, 15, 1, 'S', 100)",
    "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) VALUES (6, 16, 2, 'S', '2026-05-01', 100)",
    "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR, DESCO) VALUES (7, 17, 1, 'S', '2026-05-01', 100, 5)",
    "INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, ORDPG, DTLAN, VALOR) VALUES (1, 7, '2026-05-01', 100)",
};

// Orders paid up to the month without apportionment: one row lists them,
// and the sum test does not run (order 17 is short and goes unreported).
TEST_F(VerificacoesOrcamento, PaidOrdersWithoutApportionmentListedOnce)
{
    // The two dates mark the range: 10 April shows that earlier months count as well, 31 May that
    // the last day of the month is included. ORDPG is the key that RATEIO_PAGAMENTO points to,
    // while the log shows ORDPGSEQ, hence 11 and 12 in the message and not 1 and 2.
    QStringList linhas{
        QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) VALUES (1, 11, 1, 'S', "
                       "'2026-04-10', 100)"),
        QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) VALUES (2, 12, 1, 'S', "
                       "'2026-05-31', 100)"),
    };
    // Each row added here differs from a listed order in one respect: 13 is paid in June, 14 has
    // COMP 'N', 15 has no payment date, 16 is of entity 2 and 17 has an apportionment. Order 17
    // has 100 apportioned against 100 + 5, so it would be reported if the sum test ran after the
    // list was written.
    for (const char* s : kOrdensNaoListadas)
        linhas << QString::fromLatin1(s);
    Prepara(linhas);
    dm->Verificar_Rateio_Pagamento();
    EXPECT_EQ(Texto(), Texto({Erro(QStringLiteral("OP paga sem dados do empenho!"),
                                   QStringLiteral("Verificar as OP´s: 11,12"))}));
}

// The message takes the first 500 characters of the joined list, not a number of orders. All
// orders still share one log row.
TEST_F(VerificacoesOrcamento, ListOfOrdersCutAtFiveHundredCharacters)
{
    QStringList linhas;
    QStringList numeros;
    // 120 numbers of four digits with 119 commas make 480 + 119 = 599 characters, enough to pass
    // the limit. None of the orders gets an apportionment, so all of them belong in the list.
    for (int i = 0; i < 120; ++i) {
        // The key and the order number both rise with the loop, so the list reads the same whether
        // it is sorted by one or the other.
        linhas << QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) "
                                 "VALUES (%1, %2, 1, 'S', '2026-05-02', 1)")
                      .arg(i + 1)
                      .arg(1000 + i);
        numeros << QString::number(1000 + i);
    }
    Prepara(linhas);
    dm->Verificar_Rateio_Pagamento();
    // Each number takes five characters with its comma, so 500 characters hold exactly 100
    // numbers: the expected text runs from 1000 to 1099 and ends in a comma. The cut falls on the
    // text after joining, so a trailing comma is part of the expected row.
    const QString lista = numeros.join(QLatin1Char(',')).left(500);
    // QString::left returns the whole string when it is shorter than the limit. Without this
    // check, a smaller loop count would let the test pass with no cut taking place.
    ASSERT_EQ(lista.size(), 500);
    EXPECT_EQ(Texto(), Texto({Erro(QStringLiteral("OP paga sem dados do empenho!"),
                                   QStringLiteral("Verificar as OP´s: ") + lista)}));
}

// Every file that pays checks the apportionment: the orders are read once in
// a run, so an order apportioned meanwhile still has its row under the next
// file, as the first file saw it; another month reads them again.
TEST_F(VerificacoesOrcamento, ApportionmentReadOnceAndLoggedUnderEachFile)
{
    // The second file is added to the list before the run is prepared, under the same text that is
    // passed to Abrir_Arquivo further down.
    g.checkTXT.adicionar(QStringLiteral("5.26 OPS - Ordens de Pagamento"), true);
    Prepara({QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) VALUES (1, 11, 1, 'S', "
                            "'2026-05-10', 100)")});
    // The first call reads the orders while order 11 still has no apportionment, and logs it under
    // EMP.
    dm->Verificar_Rateio_Pagamento();
    // This apportions order 11 in full, 100 against 100. A query run again from here on would find
    // nothing to report, so a second row can only come from the result kept by the first call.
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, ORDPG, DTLAN, VALOR) "
                                       "VALUES (1, 1, '2026-05-10', 100)"));
    // The file must be open before the next call, because the log row takes its file column from
    // the open file. If it can't be opened, the test stops here, since the rows after it would
    // prove nothing.
    ASSERT_TRUE(dm->Abrir_Arquivo(QStringLiteral("5.26 OPS - Ordens de Pagamento")));
    dm->Verificar_Rateio_Pagamento();
    const QString semRateio = Erro(QStringLiteral("OP paga sem dados do empenho!"), QStringLiteral("Verificar as OP´s: 11"));
    // The helper builds the row for EMP, so the row expected under the second file is the same
    // text with only the file column changed.
    QString naOPS = semRateio;
    naOPS.replace(QStringLiteral("| EMP |"), QStringLiteral("| OPS |"));
    EXPECT_EQ(Texto(), Texto({semRateio, naOPS}));
    // Changing the month makes the kept result stale. The orders are read again up to June, order
    // 11 now has its 100 apportioned, and both the list and the sum test come out empty.
    dm->mesAtu = QStringLiteral("06");
    dm->Verificar_Rateio_Pagamento();
    // The log accumulates through the test, so the same two rows as before mean that the June call
    // added none. A result kept across months would have given a third.
    EXPECT_EQ(Texto(), Texto({semRateio, naOPS}));
}

// Every paid order apportioned: the orders whose apportionment up to the
// month differs from amount plus discount at two decimals.
TEST_F(VerificacoesOrcamento, ApportionmentThatDoesNotAddUp)
{
    // Every order here of entity 1 that is paid up to May has at least one apportionment. This
    // must hold for any order added, because a single one without it would give the other message
    // and the sum test would not run at all. Order 23 leaves DESCO null, which has to count as
    // zero: in SQL, 50 plus null is null, and the comparison would silently drop the order.
    Prepara({
        // 60 + 40 against 100 + 5: reported.
        QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR, DESCO) "
                       "VALUES (1, 21, 1, 'S', '2026-05-02', 100, 5)"),
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, ORDPG, DTLAN, VALOR) VALUES (1, 1, '2026-05-02', 60)"),
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, ORDPG, DTLAN, VALOR) VALUES (2, 1, '2026-05-02', 40)"),
        // 99.996 + 0.004 is 100.00 at two decimals: not.
        QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR, DESCO) "
                       "VALUES (2, 22, 1, 'S', '2026-05-02', 100, 0)"),
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, ORDPG, DTLAN, VALOR) "
                       "VALUES (3, 2, '2026-05-02', 99.996)"),
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, ORDPG, DTLAN, VALOR) VALUES (4, 2, '2026-05-02', 0.004)"),
        // No discount recorded, 40 against 50: reported.
        QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) "
                       "VALUES (3, 23, 1, 'S', '2026-05-02', 50)"),
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, ORDPG, DTLAN, VALOR) VALUES (5, 3, '2026-05-02', 40)"),
        // Only the months up to May count: 50 of May against 50, not.
        QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR, DESCO) "
                       "VALUES (4, 24, 1, 'S', '2026-05-02', 50, 0)"),
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, ORDPG, DTLAN, VALOR) VALUES (6, 4, '2026-05-02', 50)"),
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, ORDPG, DTLAN, VALOR) VALUES (7, 4, '2026-06-02', 50)"),
        // Another entity's short order: not.
        QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR, DESCO) "
                       "VALUES (5, 25, 2, 'S', '2026-05-02', 50, 0)"),
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, ORDPG, DTLAN, VALOR) VALUES (8, 5, '2026-05-02', 10)"),
    });
    dm->Verificar_Rateio_Pagamento();
    // The row is spelled out in full, column by column, as its texts differ from those of the
    // missing apportionment. Orders 21 (100 against 105) and 23 (40 against 50) share one row.
    // Order 24 would appear too if its June row counted, as 50 + 50 is not 50.
    EXPECT_EQ(Texto(),
              "ERRO | EMP | 1 | Detalhamentos não serão gerados! | Efetuar o rateio de pagamento! | MÓDULO CONTAS >> "
              "CONTA CORRENTE >> ORDEM DE PAGAMENTO >> EFETUAR RATEIO DOS CHEQUES P/ OS EMPENHOS ATÉ O PERÍODO. Se "
              "persistir, desfaça o pagamento e baixe novamente as OP´s: 21,23");
}

// The counterpart of the sum test: the discount is added to the amount, 100 + 5 = 105, and matches
// the one apportionment. That apportionment is dated April for an order paid in May, so a sum
// limited to the month itself would find nothing and report the order.
TEST_F(VerificacoesOrcamento, ApportionedOrdersThatAddUpWriteNothing)
{
    Prepara({
        QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR, DESCO) "
                       "VALUES (1, 21, 1, 'S', '2026-05-02', 100, 5)"),
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, ORDPG, DTLAN, VALOR) VALUES (1, 1, '2026-04-02', 105)"),
    });
    dm->Verificar_Rateio_Pagamento();
    EXPECT_EQ(Texto(), "");
}

// One call covers two tables and two classifications. The budget (DESORC) and the accounts
// (DESDIS) are checked separately, so an account that is wrong in both is logged twice, with a
// different module named in each message.
TEST_F(VerificacoesOrcamento, ClassificationsOfBudgetAndAccounts)
{
    // Account 2 is wrong only in the functional code, whose first group has one digit instead of
    // two, and account 4 only in the economic one, which has four groups instead of five. Account
    // 4 also leaves EXTRA null and must still be checked, which a plain SQL comparison with the
    // flag would not do. Accounts 3 and 5 are wrong in both codes, so only the flag or the entity
    // keeps them out.
    Prepara({
        // Both well formed: nothing.
        QStringLiteral("INSERT INTO DESORC (FICHA, EMPRESA, CODLO, CFPRO, CATEC, DOTAC) "
                       "VALUES (1, 1, '02.01', '01.122.0001.2001.0000', '3.3.90.30.00', 1000)"),
        QStringLiteral("INSERT INTO DESDIS (FICHA, EXTRA, EMPRESA, CODLO, CFPRO, CATEC, DOTAC) "
                       "VALUES (1, 'N', 1, '02.01', '01.122.0001.2001.0000', '3.3.90.30.00', 1000)"),
        // The same short classification in the budget and in the accounts: twice.
        QStringLiteral("INSERT INTO DESORC (FICHA, EMPRESA, CODLO, CFPRO, CATEC, DOTAC) "
                       "VALUES (2, 1, '02.01', '1.122.0001.2001.0000', '3.3.90.30.00', 1500.5)"),
        QStringLiteral("INSERT INTO DESDIS (FICHA, EXTRA, EMPRESA, CODLO, CFPRO, CATEC, DOTAC) "
                       "VALUES (2, 'N', 1, '02.01', '1.122.0001.2001.0000', '3.3.90.30.00', 1500.5)"),
        // An economic classification short of a level, in an account without the extra flag.
        QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, CFPRO, CATEC, DOTAC) "
                       "VALUES (4, 1, '02.02', '10.301.0001.2001.0000', '3.3.90.30', 20)"),
        // Extra-budget account, another entity: nothing.
        QStringLiteral("INSERT INTO DESDIS (FICHA, EXTRA, EMPRESA, CODLO, CFPRO, CATEC, DOTAC) "
                       "VALUES (3, 'S', 1, '02.01', '1', '3', 1)"),
        QStringLiteral("INSERT INTO DESORC (FICHA, EMPRESA, CODLO, CFPRO, CATEC, DOTAC) VALUES (5, 2, '01', '1', '3', 1)"),
        QStringLiteral("INSERT INTO DESDIS (FICHA, EXTRA, EMPRESA, CODLO, CFPRO, CATEC, DOTAC) VALUES (5, 'N', 2, '01', '1', '3', 1)"),
    });
    dm->Verificar_Funcional_Programatica();
    const QString funcional = QStringLiteral("Funcional Programática da despesa fora do padrão do sistema!");
    // Amounts are printed with a decimal comma and without padding zeros: 1500.5 becomes 1500,5
    // and 20 stays 20. Account 4 gives only the economic message, as its functional code is well
    // formed.
    EXPECT_EQ(Texto(),
              Texto({Erro(funcional, QStringLiteral("Verificar a Funcional Programática no Orçamento! Entidade: 1 - "
                                                    "Ficha: 2 - Local: 02.01 - Despesa: 1.122.0001.2001.0000 - "
                                                    "3.3.90.30.00 - R$: 1500,5")),
                     Erro(funcional, QStringLiteral("Verificar a Funcional Programática no Contas!  Entidade: 1 - "
                                                    "Ficha: 2 - Local: 02.01 - Despesa: 1.122.0001.2001.0000 - "
                                                    "3.3.90.30.00 - R$: 1500,5")),
                     Erro(QStringLiteral("Classificação da despesa fora do padrão do sistema!"),
                          QStringLiteral("Verificar a Classificação da despesa no Contas!  Entidade: 1 - Ficha: 4 - "
                                         "Local: 02.02 - Despesa: 10.301.0001.2001.0000 - 3.3.90.30 - R$: 20"))}));
}

// Code 1 has the accepted form. Code 2 lacks the dots, code 3 has one digit in the second group,
// and code 4 has the right length and dots but ends in a letter, so checking the length alone
// would let it through. The budget and account rows share these codes, so entity and flag decide
// which are reported. Account number and key are equal in each RECDIS row, so a join by either
// gives the same result.
const char* const kReceitas[] = {
    "INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMREC) VALUES (1, '1112.50.0.1.00', 'IPTU')",
    "INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMREC) VALUES (2, '1112500100', 'IPTU SEM PONTOS')",
    "INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMREC) VALUES (3, '1112.5.0.1.00', 'TAXA')",
    "INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMREC) VALUES (4, '1112.50.0.1.0A', 'TAXA COM LETRA')",
    // Budget: a bad code, a good one, another entity's bad one.
    "INSERT INTO RECORC (FICHA, EMPRESA, FK_RECTAB, TOTOR) VALUES (5, 1, 2, 100)",
    "INSERT INTO RECORC (FICHA, EMPRESA, FK_RECTAB, TOTOR) VALUES (6, 1, 1, 100)",
    "INSERT INTO RECORC (FICHA, EMPRESA, FK_RECTAB, TOTOR) VALUES (7, 2, 2, 100)",
    // Accounts: short code, a letter for a digit (no extra flag), an
    // extra-budget one, a good one, another entity's.
    "INSERT INTO RECDIS (FICHA, PK_RECDIS, EXTRA, EMPRESA, FK_RECTAB, TOTOR) VALUES (99, 99, 'N', 1, 3, 10.25)",
    "INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, FK_RECTAB, TOTOR) VALUES (97, 97, 1, 4, 0)",
    "INSERT INTO RECDIS (FICHA, PK_RECDIS, EXTRA, EMPRESA, FK_RECTAB, TOTOR) VALUES (98, 98, 'S', 1, 3, 1)",
    "INSERT INTO RECDIS (FICHA, PK_RECDIS, EXTRA, EMPRESA, FK_RECTAB, TOTOR) VALUES (10, 10, 'N', 1, 1, 1)",
    "INSERT INTO RECDIS (FICHA, PK_RECDIS, EXTRA, EMPRESA, FK_RECTAB, TOTOR) VALUES (20, 20, 'N', 2, 3, 1)",
    // Postings: three decimals in May (reported), two decimals, three in
    // April, three on another entity's account.
    "INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, HISTO) VALUES (7, 10, 10, '2026-05-05', 10.005, 'IPTU MAIO')",
    "INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, HISTO) VALUES (8, 10, 10, '2026-05-06', 10.01, 'IPTU MAIO')",
    "INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, HISTO) VALUES (9, 10, 10, '2026-04-06', 10.005, 'IPTU ABRIL')",
    "INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, HISTO) VALUES (10, 20, 20, '2026-05-06', 10.005, 'OUTRA')",
};

TEST_F(VerificacoesOrcamento, RevenueCodesAndAmounts)
{
    QStringList linhas;
    for (const char* r : kReceitas)
        linhas << QString::fromUtf8(r);
    Prepara(linhas);
    // The one call checks the codes of the budget, the codes of the accounts and then the amounts
    // posted in the month, so all four expected rows come from it.
    dm->Verificar_Codigo_Receita();
    const QString codigo = QStringLiteral("Código da Receita fora do padrão do sistema!");
    // Account 97 is expected before 99 although it is inserted after it. Its null EXTRA counts as
    // not extra-budget, and its amount of zero is printed as 0. The posting of 10.005 keeps its
    // third decimal in the message, since rounding it would hide what is being reported.
    EXPECT_EQ(Texto(),
              Texto({Erro(codigo, QStringLiteral("Verificar a formatação do Código da Receita no Orçamento!  "
                                                 "Entidade: 1 - Ficha: 5 - Cod. Rec.:  1112500100 - R$: 100 - "
                                                 "Descrição: IPTU SEM PONTOS")),
                     Erro(codigo, QStringLiteral("Verificar a formatação do Código da Receita no Contas!  Entidade: 1 - "
                                                 "Ficha: 97 - Cod. Rec.:  1112.50.0.1.0A - R$: 0 - Descrição: TAXA COM "
                                                 "LETRA")),
                     Erro(codigo, QStringLiteral("Verificar a formatação do Código da Receita no Contas!  Entidade: 1 - "
                                                 "Ficha: 99 - Cod. Rec.:  1112.5.0.1.00 - R$: 10,25 - Descrição: TAXA")),
                     Erro(QStringLiteral("Valor da Receita com mais de 2 casas decimais fora do padrão do sistema!"),
                          QStringLiteral("Acertar o valor da receita!  Entidade: 1 - Ficha: 10 - N.º Lanc:  7 - R$: "
                                         "10,005 - Descrição: IPTU MAIO"))}));
}

// Width is checked on the text, so leading zeros matter: '018' passes and '18' does not.
TEST_F(VerificacoesOrcamento, ApplicationGroupsAndCodesNeedThreeDigits)
{
    // The faults are kept apart: the short group 18 holds only codes of three digits, and the
    // short code 12 sits under the well-formed group 018. Each message therefore comes from one
    // fault alone.
    Prepara({
        QStringLiteral("INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME) VALUES (1, '18', 'RECURSOS LIVRES')"),
        QStringLiteral("INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME) VALUES (2, '018', 'SAÚDE')"),
        QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, FK_VINGRUPO, VINCODIGO, VINCODIGONOME) "
                       "VALUES (1, 1, '000', 'GERAL')"),
        QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, FK_VINGRUPO, VINCODIGO, VINCODIGONOME) "
                       "VALUES (2, 1, '001', 'OUTROS')"),
        QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, FK_VINGRUPO, VINCODIGO, VINCODIGONOME) "
                       "VALUES (3, 2, '12', 'ATENÇÃO BÁSICA')"),
        QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, FK_VINGRUPO, VINCODIGO, VINCODIGONOME) "
                       "VALUES (4, 2, '120', 'MÉDIA COMPLEXIDADE')"),
    });
    dm->Verificar_Vinculo_Grupo();
    // Group 18 comes with two codes: the same row twice, logged once.
    EXPECT_EQ(Texto(),
              Texto({Erro(QStringLiteral("Codigo Aplicação - Vingrupo fora do padrão do sistema!"),
                          QStringLiteral("Verificar a formatação do Vinculo - Grupo!  Vinculo - Grupo: 18 - RECURSOS "
                                         "LIVRES")),
                     Erro(QStringLiteral("Codigo Aplicação - Vincodigo fora do padrão do sistema!"),
                          QStringLiteral("Verificar a formatação do Vinculo - Vincodigo!  Vinculo - Grupo: 018 - "
                                         "Vinculo - Codigo: 12 - ATENÇÃO BÁSICA"))}));
}

// An alteration of May not imported into the plan: reported for an earlier
// exercise only; for 2026 the file never carries the row.
struct CasoPPA {
    // Passed to Prepara as the exercise and also used as the name of the test case, so it may hold
    // only letters, digits and underscores.
    const char* exercicio;
    // Whether the check is expected to write its row for that exercise.
    bool registra;
};
// The parameter comes in through WithParamInterface and not TestWithParam, because the shared
// fixture already brings in ::testing::Test and a second copy of that base would be ambiguous.
struct ImportacaoPPA : LogVerificacao_::Verificacao, ::testing::WithParamInterface<CasoPPA> {};

TEST_P(ImportacaoPPA, OnlyBefore2026)
{
    // The rows are the same for each exercise, and their dates stay in 2026 even in the 2025 case.
    // Only the exercise passed as the second argument changes the outcome. No MOVDESALD row is
    // inserted, so nothing counts as imported.
    Prepara({QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (1, 1)"),
             QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, IE) VALUES (1, 1, '2026-05-02', 1)"),
             QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, IE) VALUES (2, 1, '2026-05-02', 9)")},
            QString::fromLatin1(GetParam().exercicio));
    dm->Verificar_Importacao_PPA();
    // One row at most is expected for the two alterations, and it names neither of them.
    EXPECT_EQ(Texto(), GetParam().registra ? "ERRO | EMP | 1 | Alterações Orçamentárias não importadas no PPA! | "
                                             "Dados das Alterações Orçamentárias não serão gerados | Verificar "
                                             "Alterações Orçamentárias não importadas no Módulo PPA!"
                                           : "");
}

// The generator names each case after its exercise, so a failure shows the year. Names must be
// unique within the suite: a second case for the same year would need another name.
INSTANTIATE_TEST_SUITE_P(Exercicios, ImportacaoPPA,
                         ::testing::Values(CasoPPA{"2026", false}, CasoPPA{"2027", false}, CasoPPA{"2025", true}),
                         [](const auto& info) { return std::string(info.param.exercicio); });

// Run for 2025 on purpose: from 2026 on the check writes nothing whatever the rows are, so the
// test would pass without proving anything.
TEST_F(VerificacoesOrcamento, AlterationsImportedIntoThePlanWriteNothing)
{
    // Each alteration stays out for its own reason: the first has its MOVDESALD row with the same
    // NLANC and the year 2025, the second has IE 7, and the third falls in April.
    Prepara({QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (1, 1)"),
             QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, IE) VALUES (1, 1, '2025-05-02', 1)"),
             QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, IE) VALUES (2, 1, '2025-05-02', 7)"),
             QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, DTLAN, IE) VALUES (3, 1, '2025-04-02', 1)"),
             QStringLiteral("INSERT INTO MOVDESALD (NLANC, ANO) VALUES (1, 2025)")},
            QStringLiteral("2025"));
    dm->Verificar_Importacao_PPA();
    EXPECT_EQ(Texto(), "");
}

// On a database of several client bases only the client's rows count.
TEST_F(VerificacoesOrcamento, OnlyTheClientBasesRows)
{
    // Every row of base 2 uses entity 1 and breaks its check: a bad revenue code, a short
    // functional code, a group of two digits, a paid order without apportionment. The entity
    // filter can't hide them, so any check that leaves out the base adds a row to the log. Budget
    // accounts 5 and 6 point to the same revenue code and differ only in the base.
    Prepara({
        QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, NOMREC) VALUES (2, 1, '1112500100', 'IPTU')"),
        QStringLiteral("INSERT INTO RECORC (FICHA, DB, EMPRESA, FK_RECTAB, TOTOR) VALUES (5, 1, 1, 2, 100)"),
        QStringLiteral("INSERT INTO RECORC (FICHA, DB, EMPRESA, FK_RECTAB, TOTOR) VALUES (6, 2, 1, 2, 100)"),
        QStringLiteral("INSERT INTO DESORC (FICHA, DB, EMPRESA, CODLO, CFPRO, CATEC, DOTAC) "
                       "VALUES (2, 2, 1, '02.01', '1.122.0001.2001.0000', '3.3.90.30.00', 1)"),
        QStringLiteral("INSERT INTO VINGRUPO (PK_VINGRUPO, DB, VINGRUPO, VINGRUPONOME) VALUES (1, 2, '18', 'OUTRA BASE')"),
        QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, DB, FK_VINGRUPO, VINCODIGO, VINCODIGONOME) "
                       "VALUES (1, 2, 1, '000', 'GERAL')"),
        QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA, COMP, DTPAG, VALOR) "
                       "VALUES (1, 11, 2, 1, 'S', '2026-05-02', 100)"),
    },
            QStringLiteral("2026"), 1);
    // Confirms that the run took the base given as the last argument of Prepara. Otherwise the
    // rows below would be filtered by something else, or not at all.
    ASSERT_EQ(DM->CadCli->DB(), 1);
    dm->Verificar_Codigo_Receita();
    dm->Verificar_Funcional_Programatica();
    dm->Verificar_Vinculo_Grupo();
    dm->Verificar_Rateio_Pagamento();
    // The log covers all four checks. The one row, from account 5 of base 1, also shows that the
    // filter keeps the client's own rows and does not simply drop everything.
    EXPECT_EQ(Texto(), Texto({Erro(QStringLiteral("Código da Receita fora do padrão do sistema!"),
                                   QStringLiteral("Verificar a formatação do Código da Receita no Orçamento!  "
                                                  "Entidade: 1 - Ficha: 5 - Cod. Rec.:  1112500100 - R$: 100 - "
                                                  "Descrição: IPTU"))}));
}

// A failing query reaches the caller.
TEST_F(VerificacoesOrcamento, AFailingQueryRaises)
{
    Prepara({});
    // Dropped after the run is prepared, so the first statement to miss the table is the check's
    // own query.
    DM->Conexao.ExecSQL(QStringLiteral("DROP TABLE CADDECRETO"));
    // Any exception type is accepted. What matters is that the check does not swallow the error,
    // because an empty log would then look the same as a month without duplicates.
    EXPECT_ANY_THROW(dm->Verificar_Decreto_Duplicado());
}

} // namespace VerificacoesOrcamentoTest_
