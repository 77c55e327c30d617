// The bank and cash checks of the bank-accounts file: one error row per
// finding under CTB, the entity's and client base's rows only.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "log/TLogDB.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace VerificacoesBancoTest_ {

// A log row as text. titulo is filled from the column TIPOARQUIVO, the others from the columns of
// their own names.
struct Linha {
    QString status, arquivo, titulo, descricao, resolver;
};

// The description of the rows of Verificar_Movimento_Caixa(); the next constant is their heading.
// movimento() expects the same pair for credit orders, revenue entries, transfers and cheque
// orders, so only the advice text tells the findings apart.
const QString kComum = QStringLiteral("Foram identificados Lançamentos ou Alterações Indevidas!");
const QString kDetalhamentos = QStringLiteral("Detalhamentos não serão gerados!");

// Client base 1 of a database that holds two: the city hall (entity 1) with
// accounts 100 and 200, the chamber (entity 2) with account 300; base 2
// reuses entity 1 with account 900. Detail numbers 0001-5, 0002-3, 0003-1.
const char* const kBase[] = {
    "INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)",
    "INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, EST, CLNT1) VALUES (1, 1, '2026', 'MG', 'MUNICÍPIO UM')",
    "INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, EST, CLNT1) VALUES (2, 2, '2026', 'MG', 'MUNICÍPIO DOIS')",
    "INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (1, 1, 'PREFEITURA', 1)",
    "INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (2, 1, 'CÂMARA', 2)",
    "INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (1, 2, 'PREFEITURA DOIS', 1)",
    "INSERT INTO DESCON (CONTA, EMPRESA, DB, DTLAN, TIPOCONTABANCARIA_MA) VALUES (100, 1, 1, '2025-01-02', 1)",
    "INSERT INTO DESCON (CONTA, EMPRESA, DB, DTLAN, TIPOCONTABANCARIA_MA) VALUES (200, 1, 1, '2025-01-02', NULL)",
    "INSERT INTO DESCON (CONTA, EMPRESA, DB, DTLAN, TIPOCONTABANCARIA_MA) VALUES (300, 2, 1, '2025-01-02', 1)",
    "INSERT INTO DESCON (CONTA, EMPRESA, DB, DTLAN, TIPOCONTABANCARIA_MA) VALUES (900, 1, 2, '2025-01-02', 1)",
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, CONTADNUM, FONINDUSO, FONGRUPO, FONCODIGO) "
    "VALUES (100, 1, 11, 1, '0001-5', '1', '500', '000')",
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, CONTADNUM, FONINDUSO, FONGRUPO, FONCODIGO) "
    "VALUES (200, 2, 22, 1, '0002-3', '1', '540', '000')",
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, CONTADNUM, FONINDUSO, FONGRUPO, FONCODIGO) "
    "VALUES (300, 3, 33, 1, '0003-1', '1', '500', '000')",
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, CONTADNUM, FONINDUSO, FONGRUPO, FONCODIGO) "
    "VALUES (900, 9, 99, 2, '0009-9', '1', '500', '000')",
    "INSERT INTO CONFIG_KWIM (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'CONTAS', 'CTA_PAG_DESCO', 'S')",
    "INSERT INTO CONFIG_KWIM (DB, MODULO, PARAMETRO, VALOR) VALUES (2, 'CONTAS', 'CTA_PAG_DESCO', 'S')",
};

// Builds a small two-base installation and a module with the bank-accounts file open, then offers
// helpers that add rows, run a check and read the log back. Members are destroyed in reverse
// order: the module goes first, while its screen, the dialogs, the output folder and the database
// still exist. The dialog scope refers to dialogos, so it has to be declared after it.
struct VerificacoesBanco : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;
    // A database of one client base: no structure version, no filter.
    bool umaBase = false;

    // The order of the steps counts: rows first, then the client refresh that settles the database
    // number, then the module with its screen, entity and month, and last the log and the output
    // file. A fatal failure here keeps the test body from running, but TearDown() still runs.
    void SetUp() override
    {
        QStringList base;
        // With umaBase set only the insert into VERSAO is dropped. The rows of base 2 stay, which
        // lets a test see whether a statement was limited to one base.
        for (const char* s : kBase)
            if (!umaBase || !QByteArray(s).contains("VERSAO"))
                base << QString::fromUtf8(s);
        inst.Executa(inst.Ano(), base);
        // -1 stands for a database of one client base, where the checks put no condition on DB.
        // The assertion below makes sure that the wanted mode was really reached, since most
        // expectations here depend on it.
        DM->CadCli->refreshConnection(umaBase ? -1 : 1);
        ASSERT_EQ(DM->CadCli->DB(), umaBase ? -1 : 1);
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->iniciaForm();
        // Entity 1 owns accounts 100 and 200. Tests about another entity change this after the
        // setup and before the check.
        dm->CodEntidade = 1;
        // Two digits with the leading zero. The credit order and transfer tests place rows in
        // April and June to show that the month is respected.
        dm->mesAtu = QStringLiteral("05");
        dm->PathCSV = saida.path() + QLatin1Char('/');
        g.checkTXT.adicionar(QStringLiteral("5.11 CTB - Contas Bancárias"), true);
        dm->Iniciar_Log_Execucao();
        // The checks log their findings under the open file, which is how CTB gets into the rows.
        ASSERT_TRUE(dm->Abrir_Arquivo(QStringLiteral("5.11 CTB - Contas Bancárias")));
    }
    // The module may still be null when the setup stopped at the database number, and this method
    // runs even then.
    void TearDown() override
    {
        if (dm)
            dm->Fechar_Arquivo();
    }
    // The texts are UTF-8 because of the accented names, and they run in the order given. Calls
    // add up within a test, so a later call can update rows that an earlier one inserted.
    void dados(std::initializer_list<const char*> comandos)
    {
        QStringList l;
        for (const char* c : comandos)
            l << QString::fromUtf8(c);
        inst.Executa(inst.Ano(), l);
    }
    // Reads the log from the first row to the last, in the order the checks wrote it. It moves the
    // dataset's cursor and leaves it at the end.
    std::vector<Linha> log()
    {
        std::vector<Linha> r;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
            // Reads from the row the cursor is on, so it is only good within this turn of the
            // loop.
            const auto f = [&](const char* n) { return dm->CdsLog.FieldByName(QString::fromLatin1(n)).AsString(); };
            r.push_back({f("STATUS"), f("ARQUIVO"), f("TIPOARQUIVO"), f("DESCRICAO"), f("RESOLVER")});
        }
        return r;
    }
    // The advice texts of the rows, in order; every row an error of CTB
    // with the given heading and description.
    QStringList conselhos(const QString& titulo, const QString& descricao)
    {
        QStringList r;
        for (const Linha& l : log()) {
            EXPECT_EQ(l.status, QStringLiteral("ERRO"));
            EXPECT_EQ(l.arquivo, QStringLiteral("CTB"));
            EXPECT_EQ(l.titulo, titulo);
            EXPECT_EQ(l.descricao, descricao);
            r << l.resolver;
        }
        return r;
    }
    // The common path of the cash book tests: run the check over the rows inserted so far, then
    // return the advice texts. An empty list means that nothing was reported.
    QStringList movimento()
    {
        dm->Verificar_Movimento_Caixa();
        return conselhos(kDetalhamentos, kComum);
    }
    // Names the base in the condition itself, so it reads one base's row even when the module runs
    // without a filter on DB.
    QString parametro(int db)
    {
        return DM->Conexao
            .ExecSQLScalar(QStringLiteral("SELECT VALOR FROM CONFIG_KWIM WHERE PARAMETRO = 'CTA_PAG_DESCO' AND DB = :DB"),
                           {Variant(qint64(db))})
            .toString();
    }
};

// ---- the cash book against the credit order

TEST_F(VerificacoesBanco, CreditOrderValueAccountAndDetail)
{
    // Each order breaks one rule only. Order 2 has 150 against a credit of 150.5, order 3 has 20
    // against a debit of 25, order 4 names another account with the same detail, and order 5
    // another detail on the same account. The last three movements also differ from their orders
    // (99 against 150, 2 against 1, 2 against 1), so it is the month, the entity and the client
    // base that keep them out, not agreement.
    dados({
        // Agrees with its order: not reported.
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (1, 1, 1, 100, 1, 150)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (1, 1, 100, 1, '2026-05-05', 150, 0, 1, 'IPTU')",
        // 1: the credit differs from the order's value.
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (2, 2, 1, 100, 1, 150)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (2, 1, 100, 1, '2026-05-06', 150.5, 0, 2, 'ISS')",
        // 1, debit leg: a reversal of a different amount.
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (3, 3, 1, 100, 1, 20)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (3, 1, 100, 1, '2026-05-07', 0, 25, 3, 'ESTORNO')",
        // 2: the order names account 200.
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (4, 4, 1, 200, 2, 10)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (4, 1, 100, 2, '2026-05-08', 10, 0, 4, 'TAXA')",
        // 3: the order names detail 2.
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (5, 5, 1, 100, 2, 10)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (5, 1, 100, 1, '2026-05-09', 10, 0, 5, 'MULTA')",
        // Another month, another entity's account, another client base.
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (6, 1, 100, 1, '2026-04-30', 99, 0, 2, 'ABRIL')",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (7, 7, 1, 300, 3, 1)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (7, 1, 300, 3, '2026-05-05', 2, 0, 7, 'CÂMARA')",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (8, 8, 2, 900, 9, 1)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (8, 2, 900, 9, '2026-05-05', 2, 0, 8, 'BASE DOIS')",
    });
    // A lone carriage return breaks the lines of the advice; two of them set the finding apart
    // from what to do about it.
    const QString cr = QStringLiteral("\r");
    // The amount is named after the side that was used, Crédito or Débito, and printed with a
    // decimal comma and no padding: 150.5 becomes 150,5 and 10 stays 10. For order 5 the text
    // joins account 100 to number 0002-3, although that detail row belongs to account 200: the
    // number follows the order's CONTAD alone.
    EXPECT_EQ(movimento(),
              (QStringList{
                  QStringLiteral("Verificar:  OrdCre : 2, Conta/Num Det: 100/0001-5, Data: 06/05/2026, Descrição: ISS, "
                                 "Crédito: 150,5, Ordcai reg: 2")
                      + cr + cr + QStringLiteral(" Altere e salve a Ordem de Crédito nº: 2"),
                  QStringLiteral("Verificar:  OrdCre : 3, Conta/Num Det: 100/0001-5, Data: 07/05/2026, Descrição: "
                                 "ESTORNO, Débito: 25, Ordcai reg: 3")
                      + cr + cr + QStringLiteral(" Altere e salve a Ordem de Crédito nº: 3"),
                  // The order's account and detail are shown.
                  QStringLiteral("Verificar:  OrdCre : 4, Conta/Num Det: 200/0002-3, Data: 08/05/2026, Descrição: "
                                 "TAXA, Crédito: 10, Ordcai reg: 4")
                      + cr + cr + QStringLiteral(" Altere e salve a Ordem de Crédito nº: 4"),
                  QStringLiteral("Verificar:  OrdCre : 5, Conta/Num Det: 100/0002-3, Data: 09/05/2026, Descrição: "
                                 "MULTA, Crédito: 10, Ordcai reg: 5")
                      + cr + cr + QStringLiteral(" Altere e salve a Ordem de Crédito nº: 5"),
              }));
}

// A credit order with a line on each of two accounts: each movement and
// each revenue entry is compared with the line on its own account and
// detail; a movement on an account and detail the order has no line on is
// compared with every line.
TEST_F(VerificacoesBanco, CreditOrderWithALinePerAccount)
{
    // Order 30 consists of two rows sharing ORDCRE 30, worth 60 and 40. Comparing each movement
    // with both rows would report 60 against 40, so silence proves the matching by account and
    // detail. In order 32 the credit of 70 meets its own line of 60 and gives one row, not a
    // second one for the 40. In order 34 the amounts are all 10, so only the account and the
    // detail can be what differs.
    dados({
        // Each entry and revenue agrees with its own line: not reported.
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (30, 30, 1, 100, 1, 60)",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (31, 30, 1, 200, 2, 40)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (30, 1, 100, 1, '2026-05-05', 60, 0, 30, 'REPASSE A')",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (31, 1, 200, 2, '2026-05-05', 40, 0, 30, 'REPASSE B')",
        "INSERT INTO RECEIT (NLANC, DB, ORDCRE, CONTA, CONTAD, VAREC) VALUES (301, 1, 30, 100, 1, 60)",
        "INSERT INTO RECEIT (NLANC, DB, ORDCRE, CONTA, CONTAD, VAREC) VALUES (302, 1, 30, 200, 2, 40)",
        // 1: the entry on the first account differs from its own line only.
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (32, 32, 1, 100, 1, 60)",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (33, 32, 1, 200, 2, 40)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (32, 1, 100, 1, '2026-05-06', 70, 0, 32, 'DIVERGE')",
        // 2 and 3: no line of the order on account 100, detail 2.
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (34, 34, 1, 100, 1, 10)",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (35, 34, 1, 200, 2, 10)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (34, 1, 100, 2, '2026-05-07', 10, 0, 34, 'SEM LINHA')",
    });
    const QString cr = QStringLiteral("\r");
    // Movement 34 appears twice, once per line of its order. The row for account 200 comes first
    // although the line on account 100 was inserted first: the difference in account is listed
    // before the difference in detail.
    EXPECT_EQ(movimento(),
              (QStringList{
                  QStringLiteral("Verificar:  OrdCre : 32, Conta/Num Det: 100/0001-5, Data: 06/05/2026, Descrição: "
                                 "DIVERGE, Crédito: 70, Ordcai reg: 32")
                      + cr + cr + QStringLiteral(" Altere e salve a Ordem de Crédito nº: 32"),
                  QStringLiteral("Verificar:  OrdCre : 34, Conta/Num Det: 200/0002-3, Data: 07/05/2026, Descrição: "
                                 "SEM LINHA, Crédito: 10, Ordcai reg: 34")
                      + cr + cr + QStringLiteral(" Altere e salve a Ordem de Crédito nº: 34"),
                  QStringLiteral("Verificar:  OrdCre : 34, Conta/Num Det: 100/0001-5, Data: 07/05/2026, Descrição: "
                                 "SEM LINHA, Crédito: 10, Ordcai reg: 34")
                      + cr + cr + QStringLiteral(" Altere e salve a Ordem de Crédito nº: 34"),
              }));
}

// ---- the revenue entries of the credit order

TEST_F(VerificacoesBanco, RevenueEntriesAgainstTheirCreditOrder)
{
    // Each movement agrees with its own order here, so the rows can only come from the revenue
    // entries. Order 10 shows that the entries are summed before comparing: 60 + 40 = 100. For
    // order 11 the sum is 90; adding the 10 of base 2 would make 100 and hide the finding, so the
    // sum must stay within the client base. Orders 12 and 13 have the right amount and differ in
    // account only and in detail only.
    dados({
        // Two entries that together make the order's 100: not reported.
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (10, 10, 1, 100, 1, 100)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (10, 1, 100, 1, '2026-05-05', 100, 0, 10, 'DUAS')",
        "INSERT INTO RECEIT (NLANC, DB, ORDCRE, CONTA, CONTAD, VAREC) VALUES (101, 1, 10, 100, 1, 60)",
        "INSERT INTO RECEIT (NLANC, DB, ORDCRE, CONTA, CONTAD, VAREC) VALUES (102, 1, 10, 100, 1, 40)",
        // 4: one entry of 90 for an order of 100.
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (11, 11, 1, 100, 1, 100)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (11, 1, 100, 1, '2026-05-06', 100, 0, 11, 'UMA')",
        "INSERT INTO RECEIT (NLANC, DB, ORDCRE, CONTA, CONTAD, VAREC) VALUES (111, 1, 11, 100, 1, 90)",
        // An entry of the other client base with the same order number
        // does not make the sum right.
        "INSERT INTO RECEIT (NLANC, DB, ORDCRE, CONTA, CONTAD, VAREC) VALUES (112, 2, 11, 900, 9, 10)",
        // 5: the entry's account differs; 6: its detail differs.
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (12, 12, 1, 100, 1, 5)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (12, 1, 100, 1, '2026-05-07', 5, 0, 12, 'CONTA')",
        "INSERT INTO RECEIT (NLANC, DB, ORDCRE, CONTA, CONTAD, VAREC) VALUES (121, 1, 12, 200, 1, 5)",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (13, 13, 1, 100, 1, 7)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (13, 1, 100, 1, '2026-05-08', 7, 0, 13, 'DETALHE')",
        "INSERT INTO RECEIT (NLANC, DB, ORDCRE, CONTA, CONTAD, VAREC) VALUES (131, 1, 13, 100, 2, 7)",
    });
    const QString cr2 = QStringLiteral("\r\r");
    // These texts are built the other way round from the credit order rows: first what is wrong
    // with the entry, then the movement that led to it. Both amounts are shown for a wrong sum,
    // both accounts for a wrong account, and account with detail number for a wrong detail, where
    // detail 2 reads as 0002-3.
    EXPECT_EQ(movimento(),
              (QStringList{
                  QStringLiteral(" Valor da Receita deve ser igual da Ordem de Crédito! Verifique receita nº 111 de R$ "
                                 "90 Ordem de Crédito nº: 11 de R$ 100")
                      + cr2
                      + QStringLiteral(" OrdCre : 11, Conta/Num Det: 100/0001-5, Data: 06/05/2026, Descrição: UMA, "
                                       "Crédito: 100, Ordcai reg: 11"),
                  QStringLiteral(" Conta informada na Receita e na Ordem de Crédito estão diferentes! Verifique a "
                                 "Receita nº 121 de R$ 5 Conta da Receita 200 Conta na Ordem de Crédito 100")
                      + cr2
                      + QStringLiteral(" OrdCre : 12, Conta/Num Det: 100/0001-5, Data: 07/05/2026, Descrição: CONTA, "
                                       "Crédito: 5, Ordcai reg: 12"),
                  QStringLiteral(" Conta Detalhe informada na Receita e na Ordem de Crédito estão diferentes! "
                                 "Verifique a Receita nº 131 de R$ 7 Conta/Num det. da Receita 100/0002-3 Conta/Num "
                                 "Det. na Ordem de Crédito 100/0001-5")
                      + cr2
                      + QStringLiteral(" OrdCre : 13, Conta/Num Det: 100/0001-5, Data: 08/05/2026, Descrição: "
                                       "DETALHE, Crédito: 7, Ordcai reg: 13"),
              }));
}

// ---- the cash book against the transfer

TEST_F(VerificacoesBanco, TransferLegsTestedAgainWithTrimmedAccounts)
{
    // The transfer keeps its accounts as texts while the cash book has numbers, so '200  ' has to
    // be trimmed before it can equal 200; otherwise the right transfer 70 would be reported. A
    // debit leg is held against the origin and a credit leg against the destination. Mind the
    // numbers: movement 71 belongs to transfer 70, while transfer 71 is reached by movement 73.
    dados({
        // Both legs right, the destination's texts with trailing blanks.
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR, NOME, "
        "DTLAN) VALUES (70, 1, '100', '1', '200  ', '2 ', 300, 'APLICAÇÃO', '2026-05-12')",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NTRANSF, NOME) "
        "VALUES (71, 1, 100, 1, '2026-05-12', 0, 300, 70, 'SAÍDA')",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NTRANSF, NOME) "
        "VALUES (72, 1, 200, 2, '2026-05-12', 300, 0, 70, 'ENTRADA')",
        // The credit reached account 100 instead of 200.
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR, NOME, "
        "DTLAN) VALUES (71, 1, '200', '2', '200', '2', 50, 'ERRADA', '2026-05-13')",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NTRANSF, NOME) "
        "VALUES (73, 1, 100, 1, '2026-05-13', 50, 0, 71, 'ENTRADA')",
        // The debit left less than the transfer's value.
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR, NOME, "
        "DTLAN) VALUES (72, 1, '100', '1', '200', '2', 300, 'RESGATE', '2026-05-14')",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NTRANSF, NOME) "
        "VALUES (74, 1, 100, 1, '2026-05-14', 0, 250, 72, 'SAÍDA')",
    });
    const QString cr2 = QStringLiteral("\r\r");
    // The account shown is the movement's own, 100, not the 200 named by the transfer. The
    // description is the transfer's: ERRADA and RESGATE rather than the ENTRADA and SAÍDA of the
    // cash book. The word SUGESTÕES stands only before the advice on the debit leg, and the exact
    // comparison keeps that difference.
    EXPECT_EQ(movimento(),
              (QStringList{
                  QStringLiteral("Verificar:  Transferência : 71, Conta/Num Det: 100/0001-5, Data: 13/05/2026, "
                                 "Descrição: ERRADA, Crédito: 50, Ordcai reg: 73")
                      + cr2 + QStringLiteral(" Altere e salve a transferência nº 71"),
                  QStringLiteral("Verificar:  Transferência : 72, Conta/Num Det: 100/0001-5, Data: 14/05/2026, "
                                 "Descrição: RESGATE, Débito: 250, Ordcai reg: 74")
                      + cr2 + QStringLiteral(" SUGESTÕES: Altere e salve a transferência nº 72"),
              }));
}

// ---- the cash book against the cheque order

TEST_F(VerificacoesBanco, ChequeOrderAccountAndAmount)
{
    // A payment order has two numbers: CHEQORD points to it by ORDPG, as in 81, while the message
    // names its ORDPGSEQ, 8101. Giving them different values here makes a mix-up of the two
    // visible.
    dados({
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA) VALUES (80, 8001, 1, 1)",
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA) VALUES (81, 8101, 1, 1)",
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA) VALUES (82, 8201, 1, 1)",
        // Agrees: not reported.
        "INSERT INTO CHEQORD (CHEQORD, DB, ORDPG, CONTA, CONTAD, VALOR) VALUES (800, 1, 80, 100, 1, 40)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
        "VALUES (80, 1, 100, 1, '2026-05-20', 0, 40, 800, 'FORNECEDOR')",
        // 8: paid from account 100, the cheque order says 200.
        "INSERT INTO CHEQORD (CHEQORD, DB, ORDPG, CONTA, CONTAD, VALOR) VALUES (810, 1, 81, 200, 2, 40)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
        "VALUES (81, 1, 100, 1, '2026-05-21', 0, 40, 810, 'CONTA ERRADA')",
        // 9: the amount alone differs.
        "INSERT INTO CHEQORD (CHEQORD, DB, ORDPG, CONTA, CONTAD, VALOR) VALUES (820, 1, 82, 100, 1, 40)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
        "VALUES (82, 1, 100, 1, '2026-05-22', 0, 45.25, 820, 'VALOR ERRADO')",
    });
    const QString cr2 = QStringLiteral("\r\r");
    // Cheque order 810 differs in both account and detail yet gives a single row, and that row
    // shows the cheque order's account 200, not the 100 that was debited. For 820 only the amount
    // differs, 45.25 against 40, printed as 45,25.
    EXPECT_EQ(movimento(),
              (QStringList{
                  QStringLiteral("Verificar:  Ordem Pagto : 8101, Conta/Num Det: 200/0002-3, Data: 21/05/2026, "
                                 "Descrição: CONTA ERRADA, Débito: 40, CheqOrd: 810, Ordcai reg: 81")
                      + cr2 + QStringLiteral(" Desfazer e baixar novamente a Ordem de Pagto: 8101"),
                  QStringLiteral("Verificar:  Ordem Pagto : 8201, Conta/Num Det: 100/0001-5, Data: 22/05/2026, "
                                 "Descrição: VALOR ERRADO, Débito: 45,25, CheqOrd: 820, Ordcai reg: 82")
                      + cr2 + QStringLiteral(" Desfazer e baixar novamente a Ordem de Pagto: 8201"),
              }));
}

// A detail account without its row shows the account, a slash and nothing.
TEST_F(VerificacoesBanco, MissingDetailRowShowsTheAccountAndASlash)
{
    // Detail 7 has no row in DESCON_DETALHE. The movement is on detail 1, so the order differs
    // from it and must be reported; the missing row may empty the number but must not drop the
    // finding.
    dados({
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (20, 20, 1, 100, 7, 10)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (20, 1, 100, 1, '2026-05-05', 10, 0, 20, 'SEM DETALHE')",
    });
    EXPECT_EQ(movimento(),
              (QStringList{QStringLiteral("Verificar:  OrdCre : 20, Conta/Num Det: 100/, Data: 05/05/2026, Descrição: "
                                          "SEM DETALHE, Crédito: 10, Ordcai reg: 20\r\r Altere e salve a Ordem de "
                                          "Crédito nº: 20")}));
}

// ---- revenue passed on whose funding sources no longer agree

struct Repasse : VerificacoesBanco {
    // A credit order of 500 on account 100 detail 1 (source 1.500.000)
    // whose entry 401 passes a share 402 on to revenue account 20 (source
    // 1.540.000) through the same detail account.
    void repasse(bool retida)
    {
        // Follows the keys rather than the visible numbers. The movement reaches the order by
        // ORDCRE 40, the entries reach it by its key 400, and both entries use detail key 11,
        // which is 0001-5 of account 100. Revenue 10 carries source 500 and revenue 20 source 540;
        // the pair disagrees as soon as entry 402 is tied to entry 401. DESSUB leads to commitment
        // 123 of type OR, which is needed only when the entry was retained from a payment.
        dados({
            "INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, EXTRA, CODRE, FONINDUSO, FONGRUPO, FONCODIGO) "
            "VALUES (10, 10, 1, 1, 'N', '1112.50.0.1.00', '1', '500', '000')",
            "INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, EXTRA, CODRE, FONINDUSO, FONGRUPO, FONCODIGO) "
            "VALUES (20, 20, 1, 1, 'N', '1112.50.0.1.00', '1', '540', '000')",
            "INSERT INTO RECDIS_REPASSE (PK_RECDIS_REPASSE, DB, FK_FICHADESTINO) VALUES (1, 1, 20)",
            "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (400, 40, 1, 100, 1, 500)",
            "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
            "VALUES (40, 1, 100, 1, '2026-05-10', 500, 0, 40, 'IPTU')",
            "INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FK_ORDCRE, FK_DESCON_DETALHE, FK_FICHA, REPASSOU, VAREC) "
            "VALUES (402, 402, 1, NULL, 11, 20, 0, 100)",
            "INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP) VALUES (1, 1, 5)",
            "INSERT INTO DESPES (PKEMP, DB, NEMPG, TPEM) VALUES (5, 1, 123, 'OR')",
        });
        // The two variants differ only in FK_DESSUB_RET and PKEMP, the links to the payment. The
        // rest of entry 401 is the same, so a difference in the outcome comes from these links
        // alone.
        inst.Executa(inst.Ano(),
                     retida ? QStringList{QStringLiteral(
                                  "INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FK_ORDCRE, FK_DESCON_DETALHE, FK_FICHA, "
                                  "REPASSOU, VAREC, FK_DESSUB_RET, PKEMP) VALUES (401, 401, 1, 400, 11, 10, 1, 500, 1, 5)")}
                            : QStringList{QStringLiteral(
                                  "INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FK_ORDCRE, FK_DESCON_DETALHE, FK_FICHA, "
                                  "REPASSOU, VAREC) VALUES (401, 401, 1, 400, 11, 10, 1, 500)")});
        // Entry 402 was written before 401, so its link to the parent can be set only now that
        // both rows exist.
        inst.Executa(inst.Ano(), {QStringLiteral("UPDATE RECEIT SET FK_RECEIT = 401 WHERE NLANC = 402")});
    }
};

// Covers the one finding that also repairs something: besides the row in the log, the check sets
// CTA_PAG_DESCO to N for the client base in use.
TEST_F(Repasse, RetainedFromAPaymentSetsTheParameterOfTheClientBaseOnly)
{
    repasse(true);
    // The parameter's rows record whether the audit log was on when written;
    // the run has switched it off.
    inst.Executa(inst.Ano(), {QStringLiteral("ALTER TABLE CONFIG_KWIM ADD AUDITADA VARCHAR(1)"),
                              QStringLiteral("CREATE TRIGGER CONFIG_KWIM_AUD FOR CONFIG_KWIM BEFORE UPDATE AS BEGIN "
                                             "NEW.AUDITADA = COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG'), "
                                             "'S'); END")});
    // Switched off before the check, so that the column AUDITADA tells whether the check turned
    // the audit log on again for its own update. The trigger stores the session's SESSION_LOG, or
    // S when that is not set.
    NewLogDB(&DM->Conexao)->logDesligado();
    // The advice names the commitment and its type, 123/OR, because the entry has a payment behind
    // it. A single carriage return precedes the explanation and two precede the movement.
    EXPECT_EQ(movimento(),
              (QStringList{QStringLiteral(" Desfaça e baixe novamente a OP do empenho/tipo: 123/OR\r Alterações nas "
                                          "configurações de repasse da receita após a movimentação ocasionam esse "
                                          "erro!\r\r OrdCre : 40, Conta/Num Det: 100/0001-5, Data: 10/05/2026, "
                                          "Descrição: IPTU, Crédito: 500, Ordcai reg: 40")}));
    EXPECT_EQ(parametro(1), QStringLiteral("N"));
    // The row of base 2 started as S as well, so an update without the condition on DB would turn
    // it to N and fail here.
    EXPECT_EQ(parametro(2), QStringLiteral("S"));
    // S means the audit log was on while the parameter was written. Without an update the column
    // would stay null, since the trigger fires on updates only, and the comparison would fail as
    // well.
    EXPECT_EQ(DM->Conexao
                  .ExecSQLScalar(QStringLiteral("SELECT AUDITADA FROM CONFIG_KWIM WHERE PARAMETRO = 'CTA_PAG_DESCO' "
                                                "AND DB = 1"))
                  .toString(),
              QStringLiteral("S"));
}

// The counterpart of the retained case: the same disagreement of sources, but no payment that
// could be undone.
TEST_F(Repasse, WithoutAPaymentListsBothEntriesAndLeavesTheParameter)
{
    repasse(false);
    // With no commitment to name, the text lists the entry and the share passed on, 401 and 402.
    // The blank before the two line breaks belongs to this variant and is not in the one for
    // payments.
    EXPECT_EQ(movimento(),
              (QStringList{QStringLiteral(" Verificar as receitas: 401, 402\r Alterações nas configurações de repasse "
                                          "da receita após a movimentação ocasionam esse erro! \r\r OrdCre : 40, "
                                          "Conta/Num Det: 100/0001-5, Data: 10/05/2026, Descrição: IPTU, Crédito: 500, "
                                          "Ordcai reg: 40")}));
    // Still the value from the setup: only the finding with a payment behind it changes the
    // parameter.
    EXPECT_EQ(parametro(1), QStringLiteral("S"));
}

// Shows that it is the sources that trigger the finding, not the mere fact that revenue was passed
// on.
TEST_F(Repasse, SameSourcesReportNothing)
{
    repasse(true);
    // Has to follow repasse(), which inserts the row. Both revenues now read 1.500.000, since the
    // other two parts of the source were equal from the start.
    dados({"UPDATE RECDIS SET FONGRUPO = '500' WHERE FICHA = 20"});
    EXPECT_TRUE(movimento().isEmpty());
    // The entry is retained from a payment here, and yet the parameter stays: without a finding
    // there is no repair.
    EXPECT_EQ(parametro(1), QStringLiteral("S"));
}

// On a database of one client base the same checks run without any
// filter on the database number, and the repair changes the parameter's
// every row.
struct UmaBase : Repasse {
    // Set in the constructor because SetUp(), which runs after it, decides by this flag which rows
    // to insert and which number to refresh with.
    UmaBase() { umaBase = true; }
};

// Runs three checks in a row on one log, to see that each still finds its rows when no condition
// on DB is added.
TEST_F(UmaBase, ChecksRunWithoutTheDatabaseNumber)
{
    repasse(true);
    // Adds one finding per check to those of repasse(): order 2 has 150 against a credit of 150.5,
    // transfer 90 joins details 11 and 22 with sources 500 and 540, and account 100 now opens on
    // the last day of May, after its two movements of the 6th and the 10th.
    dados({
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (2, 2, 1, 100, 1, 150)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (2, 1, 100, 1, '2026-05-06', 150.5, 0, 2, 'ISS')",
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR, DTLAN, "
        "FK_FK_TRANSFERENCIA_CONTADORIG, FK_FK_TRANSFERENCIA_CONTADDEST) "
        "VALUES (90, 1, '100', '1', '200', '2', 7, '2026-05-03', 11, 22)",
        "UPDATE DESCON SET DTLAN = '2026-05-31' WHERE CONTA = 100",
    });
    // The order of the three calls is the order of the expected headings below; the later checks
    // add their rows to the log and leave the earlier ones in place.
    dm->Verificar_Movimento_Caixa();
    dm->Verificar_Transferencia_Fontes();
    dm->Verificar_Data_Abertura_Conta(QStringLiteral("1"), QStringLiteral("01.05.2026"), QStringLiteral("31.05.2026"));
    QStringList titulos;
    // Heading plus the first 14 characters of the advice are enough to tell the findings apart. An
    // advice that starts with a blank therefore shows two blanks after the heading, as in the
    // second entry.
    for (const Linha& l : log())
        titulos << l.titulo + QLatin1Char(' ') + l.resolver.left(14);
    // Five rows: two from the cash book, by day, the credit order of the 6th before the passed-on
    // revenue of the 10th; one for the transfer; and two for the opening of account 100, one per
    // movement.
    EXPECT_EQ(titulos, (QStringList{
                           QStringLiteral("Detalhamentos não serão gerados! Verificar:  Or"),
                           QStringLiteral("Detalhamentos não serão gerados!  Desfaça e bai"),
                           QStringLiteral("Transferência Bancária com fontes diferentes! Verificar a fo"),
                           QStringLiteral("MOVIMENTAÇÃO BANCÁRIA ANTERIOR À DATA DE ABERTURA VERIFICAR E CO"),
                           QStringLiteral("MOVIMENTAÇÃO BANCÁRIA ANTERIOR À DATA DE ABERTURA VERIFICAR E CO"),
                       }));
    // Both bases turn to N: with no database number the update has nothing to limit it to one row.
    // This is the opposite of the test with base 1, where base 2 kept its S.
    EXPECT_EQ(parametro(1), QStringLiteral("N"));
    EXPECT_EQ(parametro(2), QStringLiteral("N"));
}

// ---- transfers between different funding sources

TEST_F(VerificacoesBanco, TransfersBetweenDifferentSources)
{
    // The sources are found through the detail keys in the two FK columns, not through the account
    // texts. Key 11 is 1.500.000, 22 is 1.540.000, 33 is 1.500.000 and 24 is 2.700.001. Transfer
    // 91 goes from 1.540.000 to 2.700.001 and is still left out, because both ends are account
    // 200. Transfer 93 repeats the pair of transfer 90 a month later, so only the month excludes
    // it.
    dados({
        // 100 (1.500.000) to 200 (1.540.000): reported.
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR, DTLAN, "
        "FK_FK_TRANSFERENCIA_CONTADORIG, FK_FK_TRANSFERENCIA_CONTADDEST) "
        "VALUES (90, 1, '100', '1', '200', '2', 1234.5, '2026-05-03', 11, 22)",
        // Within account 200, whatever the sources: never.
        "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, CONTADNUM, FONINDUSO, FONGRUPO, FONCODIGO) "
        "VALUES (200, 4, 24, 1, '0002-4', '2', '700', '001')",
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR, DTLAN, "
        "FK_FK_TRANSFERENCIA_CONTADORIG, FK_FK_TRANSFERENCIA_CONTADDEST) "
        "VALUES (91, 1, '200', '2', '200', '4', 10, '2026-05-03', 22, 24)",
        // Same sources: not reported.
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR, DTLAN, "
        "FK_FK_TRANSFERENCIA_CONTADORIG, FK_FK_TRANSFERENCIA_CONTADDEST) "
        "VALUES (92, 1, '100', '1', '300', '3', 10, '2026-05-03', 11, 33)",
        // Another month.
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR, DTLAN, "
        "FK_FK_TRANSFERENCIA_CONTADORIG, FK_FK_TRANSFERENCIA_CONTADDEST) "
        "VALUES (93, 1, '100', '1', '200', '2', 10, '2026-06-03', 11, 22)",
    });
    dm->Verificar_Transferencia_Fontes();
    // The source is printed as its three parts joined by dots, so '1', '540' and '000' give
    // 1.540.000. The amount has a decimal comma and no thousands mark: 1234.5 becomes 1234,5.
    EXPECT_EQ(conselhos(QStringLiteral("Transferência Bancária com fontes diferentes!"),
                        QStringLiteral("Erro 693 - Não é permitido transferências entre contas com fontes de recursos "
                                       "diferentes")),
              (QStringList{QStringLiteral("Verificar a fonte da transf. nº: 90 - 100 - (1.500.000) => 200 - "
                                          "(1.540.000)  de R$ 1234,5")}));
}

// The chamber's run sees only the transfers that touch its accounts.
TEST_F(VerificacoesBanco, TransfersOfOtherEntitiesAreNotReported)
{
    // The same pair of accounts and sources that is reported for entity 1, so an empty log can
    // only come from the entity.
    dados({"INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR, "
           "DTLAN, FK_FK_TRANSFERENCIA_CONTADORIG, FK_FK_TRANSFERENCIA_CONTADDEST) "
           "VALUES (90, 1, '100', '1', '200', '2', 5, '2026-05-03', 11, 22)"});
    // Replaces the entity chosen in the setup. It has to happen before the check, which takes no
    // entity as an argument.
    dm->CodEntidade = 2;
    dm->Verificar_Transferencia_Fontes();
    EXPECT_TRUE(log().empty());
}

// ---- movements before the account's opening

struct Abertura : VerificacoesBanco {
    // Runs the check for entity 1 from the first of May and returns the descriptions, since the
    // advice is the same in each of these rows. The log is not emptied between calls: a second
    // call in one test returns the earlier rows followed by the new ones, and MovementTypes counts
    // on that.
    QStringList descricoes(const QString& fim = QStringLiteral("31.05.2026"))
    {
        dm->Verificar_Data_Abertura_Conta(QStringLiteral("1"), QStringLiteral("01.05.2026"), fim);
        QStringList r;
        for (const Linha& l : log()) {
            EXPECT_EQ(l.status, QStringLiteral("ERRO"));
            EXPECT_EQ(l.arquivo, QStringLiteral("CTB"));
            EXPECT_EQ(l.titulo, QStringLiteral("MOVIMENTAÇÃO BANCÁRIA ANTERIOR À DATA DE ABERTURA"));
            EXPECT_EQ(l.resolver, QStringLiteral("VERIFICAR E CORRIGIR DATA DE ABERTURA DA CONTA"));
            r << l.descricao;
        }
        return r;
    }
};

// Two accounts with different opening days, in one run over the same month.
TEST_F(Abertura, OpenedOnTheLastDayReportsTheWholeMonthOnTheFifteenthNothing)
{
    // Account 100 opens on the last day of the period, and both of its movements with an amount
    // inside May are listed, the payment of that very day included. Account 200 opens on the 15th
    // and its movement of the 20th is not listed. Movement 3 has zero on both sides and movement 4
    // lies one day past the end, so neither counts although the account is the reported one.
    dados({
        "UPDATE DESCON SET DTLAN = '2026-05-31' WHERE CONTA = 100",
        "UPDATE DESCON SET DTLAN = '2026-05-15' WHERE CONTA = 200",
        "INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, EXTRA, CODRE) VALUES (10, 10, 1, 1, 'N', '1112.50.0.1.00')",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (1, 1, 1, 100, 1, 150)",
        "INSERT INTO RECEIT (NLANC, DB, FICHA, ORDCRE, CONTA, CONTAD, VAREC) VALUES (501, 1, 10, 1, 100, 1, 150)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (1, 1, 100, 1, '2026-05-04', 150, 0, 1, 'IPTU')",
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA) VALUES (80, 8001, 1, 1)",
        "INSERT INTO CHEQORD (CHEQORD, DB, ORDPG, CONTA, CONTAD, VALOR) VALUES (800, 1, 80, 100, 1, 40)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
        "VALUES (2, 1, 100, 1, '2026-05-31', 0, 40, 800, 'FORNECEDOR')",
        // Zero amounts, other months: left out.
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME) "
        "VALUES (3, 1, 100, 1, '2026-05-20', 0, 0, 'NADA')",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME) "
        "VALUES (4, 1, 100, 1, '2026-06-01', 0, 5, 'JUNHO')",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME) "
        "VALUES (5, 1, 200, 2, '2026-05-20', 0, 5, 'CONTA DO DIA 15')",
    });
    const QString cr = QStringLiteral("\r");
    // The last part depends on where the movement came from. A receipt ends with the number of its
    // revenue entry, 501; a payment ends with the payment order, taken from ORDPG as 80 and not
    // from ORDPGSEQ, 8001.
    EXPECT_EQ(descricoes(),
              (QStringList{
                  QStringLiteral("CONTA: 100, CONTA DETALHE: 1, NÚMERO DETALHE: 0001-5, ") + cr
                      + QStringLiteral("DATA DE ABERTURA DA CONTA: 31/05/2026, DATA DA MOVIMENTAÇÃO: 04/05/2026, ") + cr
                      + QStringLiteral("TIPO DA MOVIMENTAÇÃO: 01 - Receita orçamentária arrecadada no mês, ") + cr
                      + QStringLiteral("DESCRIÇÃO DA MOVIMENTAÇÃO: IPTU") + cr
                      + QStringLiteral("NRO. LANÇAMENTO DA RECEITA: 501"),
                  QStringLiteral("CONTA: 100, CONTA DETALHE: 1, NÚMERO DETALHE: 0001-5, ") + cr
                      + QStringLiteral("DATA DE ABERTURA DA CONTA: 31/05/2026, DATA DA MOVIMENTAÇÃO: 31/05/2026, ") + cr
                      + QStringLiteral("TIPO DA MOVIMENTAÇÃO: 08 - Pagamentos efetuados no mês, ") + cr
                      + QStringLiteral("DESCRIÇÃO DA MOVIMENTAÇÃO: FORNECEDOR") + cr
                      + QStringLiteral("NRO. ORDEM DE PAGAMENTO: 80"),
              }));
}

// Pairs an account whose movement gets type 19 with one whose bank account type is 0; both open
// after the period, so the opening day does not separate them.
TEST_F(Abertura, TypeNineteenHasNoDescriptionAndTypeZeroAccountsAreLeftOut)
{
    // The credit on account 100 has no order, transfer or cheque behind it; its type 19 goes with
    // the account's type 2, the BALCO_TCE value and the ISF value P set here. Account 200 has the
    // same opening and the same credit of 12, so its bank account type 0 is what leaves it out.
    dados({
        "UPDATE DESCON SET DTLAN = '2026-06-10', TIPOCONTABANCARIA_MA = 2 WHERE CONTA = 100",
        "UPDATE DESCON_DETALHE SET BALCO_TCE = '114110100', ISF = 'P' WHERE CONTA = 100",
        "UPDATE DESCON SET DTLAN = '2026-06-10', TIPOCONTABANCARIA_MA = 0 WHERE CONTA = 200",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME) "
        "VALUES (1, 1, 100, 1, '2026-05-04', 12, 0, 'RENDIMENTO')",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME) "
        "VALUES (2, 1, 200, 2, '2026-05-04', 12, 0, 'TIPO ZERO')",
    });
    const QString cr = QStringLiteral("\r");
    // Type 19 has no text in Descricao_Tipo_Movimentacao(), hence the blank between the dash and
    // the comma. With neither a revenue entry nor a payment order to name, the description ends
    // right after its last carriage return.
    EXPECT_EQ(descricoes(),
              (QStringList{QStringLiteral("CONTA: 100, CONTA DETALHE: 1, NÚMERO DETALHE: 0001-5, ") + cr
                           + QStringLiteral("DATA DE ABERTURA DA CONTA: 10/06/2026, DATA DA MOVIMENTAÇÃO: 04/05/2026, ")
                           + cr + QStringLiteral("TIPO DA MOVIMENTAÇÃO: 19 - , ") + cr
                           + QStringLiteral("DESCRIÇÃO DA MOVIMENTAÇÃO: RENDIMENTO") + cr}));
}

// The court's type of a movement, rule by rule.
TEST_F(Abertura, MovementTypes)
{
    // All accounts open after May, so each movement below is reported and its type can be read
    // from the row. The update has no condition and runs first; account 500 is inserted after it
    // with the same opening. Account 500 is the one of type 2. Revenue 20, with a code starting
    // with 95, serves the deductions, order 5 names another entity in TRANSFENTIDADE, and transfer
    // 3 is marked in DEVOLUCAO_FUNDEB.
    dados({
        "UPDATE DESCON SET DTLAN = '2026-06-10'",
        "INSERT INTO DESCON (CONTA, EMPRESA, DB, DTLAN, TIPOCONTABANCARIA_MA) VALUES (500, 1, 1, '2026-06-10', 2)",
        "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, CONTADNUM, VINGRUPO) "
        "VALUES (500, 5, 55, 1, '0005-0', '018')",
        "INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, EXTRA, CODRE) VALUES (10, 10, 1, 1, 'N', '1112.50.0.1.00')",
        "INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, EXTRA, CODRE) VALUES (20, 20, 1, 1, 'N', '9511.12.5.0.01')",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (1, 1, 1, 100, 1, 10)",
        "INSERT INTO RECEIT (NLANC, DB, FICHA, ORDCRE, CONTA, CONTAD, VAREC) VALUES (1, 1, 10, 1, 100, 1, 10)",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (2, 2, 1, 500, 5, 10)",
        "INSERT INTO RECEIT (NLANC, DB, FICHA, ORDCRE, CONTA, CONTAD, VAREC) VALUES (2, 1, 10, 2, 500, 5, 10)",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (3, 3, 1, 100, 1, -10)",
        "INSERT INTO RECEIT (NLANC, DB, FICHA, ORDCRE, CONTA, CONTAD, VAREC) VALUES (3, 1, 20, 3, 100, 1, -10)",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (4, 4, 1, 100, 1, 10)",
        "INSERT INTO RECEIT (NLANC, DB, FICHA, ORDCRE, CONTA, CONTAD, VAREC) VALUES (4, 1, 20, 4, 100, 1, 10)",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR, TRANSFENTIDADE) "
        "VALUES (5, 5, 1, 100, 1, 10, 2)",
        // Transfers: 100 to 200, 500 (type 2) to 100, a FUNDEB return from 500.
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR) "
        "VALUES (1, 1, '100', '1', '200', '2', 10)",
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR) "
        "VALUES (2, 1, '500', '5', '100', '1', 10)",
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR, "
        "DEVOLUCAO_FUNDEB) VALUES (3, 1, '500', '5', '100', '1', 10, 'S')",
    });
    struct Caso {
        // In the order CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NTRANSF, CHEQN, NOME, pasted as
        // it stands into the insert below.
        const char* movimento; // the ORDCAI row after REG, DB
        const char* tipo;
    };
    // Neighbouring cases change one thing. Revenue 10 gives 01 on account 100 but 04 on account
    // 500. Revenue 20 gives 02 for -10 and 16 for +10. Order 5 gives 12 as a credit and 13 as a
    // debit. Transfer 1 gives 05 where the money arrives and 06 where it leaves, transfer 2 gives
    // 07 on both sides because account 500 is of type 2, and the marked transfer 3 gives 96 and
    // 95. A debit without links is 08, or 99 when CHEQN holds DESCON.
    const Caso casos[] = {
        {"100, 1, '2026-05-02', 10, 0, 1, NULL, NULL, 'RECEITA'", "01"},
        {"500, 5, '2026-05-02', 10, 0, 2, NULL, NULL, 'RENDIMENTO'", "04"},
        {"100, 1, '2026-05-02', -10, 0, 3, NULL, NULL, 'DEDUCAO'", "02"},
        {"100, 1, '2026-05-02', 10, 0, 4, NULL, NULL, 'ESTORNO DEDUCAO'", "16"},
        {"100, 1, '2026-05-02', 10, 0, 5, NULL, NULL, 'OUTRO ORGAO'", "12"},
        {"100, 1, '2026-05-02', 0, 10, 5, NULL, NULL, 'PARA OUTRO ORGAO'", "13"},
        {"200, 2, '2026-05-02', 10, 0, NULL, 1, NULL, 'ENTRADA'", "05"},
        {"100, 1, '2026-05-02', 0, 10, NULL, 1, NULL, 'SAIDA'", "06"},
        {"100, 1, '2026-05-02', 10, 0, NULL, 2, NULL, 'RESGATE'", "07"},
        {"500, 5, '2026-05-02', 0, 10, NULL, 2, NULL, 'APLICADA'", "07"},
        {"100, 1, '2026-05-02', 10, 0, NULL, 3, NULL, 'DEVOLVIDO'", "96"},
        {"500, 5, '2026-05-02', 0, 10, NULL, 3, NULL, 'DEVOLUCAO'", "95"},
        {"100, 1, '2026-05-02', 0, 10, NULL, NULL, NULL, 'PAGAMENTO'", "08"},
        {"100, 1, '2026-05-02', 0, 10, NULL, NULL, 'DESCON', 'DESCONTO'", "99"},
    };
    // Number of rows the log should hold so far. The log grows by one with each case, so the count
    // also catches a movement that gives no row or two.
    int vistas = 0;
    for (const Caso& c : casos) {
        // The old movement is deleted first, so the check sees a single one and REG 1 can be used
        // again.
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM ORDCAI"),
                                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, "
                                                 "ORDCRE, NTRANSF, CHEQN, NOME) VALUES (1, 1, %1)")
                                      .arg(QString::fromLatin1(c.movimento))});
        const QStringList d = descricoes();
        // Fatal because d.last() is read below: if this case had added nothing, the last row would
        // belong to the case before it. The first case expects 1 row, the fourteenth expects 14.
        ASSERT_EQ(d.size(), ++vistas) << c.movimento;
        // The text after the dash comes from the function itself, so this test is about the choice
        // of the code; the wording has its own table in DescricaoTipoMovimentacao.
        const QString esperado = QStringLiteral("TIPO DA MOVIMENTAÇÃO: ") + QString::fromLatin1(c.tipo)
                                 + QStringLiteral(" - ")
                                 + TdmGERA2026::Descricao_Tipo_Movimentacao(QString::fromLatin1(c.tipo));
        EXPECT_TRUE(d.last().contains(esperado)) << c.movimento << "\n" << d.last().toStdString();
    }
}

// The bad dates of a caller are an error, not an empty check.
TEST_F(Abertura, DatesThatAreNoDatesRaise)
{
    // The first day is written year first, while the check takes day.month.year as in the second
    // argument. It has to raise, for an empty log would look like a month without findings.
    EXPECT_ANY_THROW(dm->Verificar_Data_Abertura_Conta(QStringLiteral("1"), QStringLiteral("2026-05-01"),
                                                       QStringLiteral("31.05.2026")));
    // Here both days are well formed and the entity is not a number, which must raise as well.
    EXPECT_ANY_THROW(dm->Verificar_Data_Abertura_Conta(QStringLiteral("X"), QStringLiteral("01.05.2026"),
                                                       QStringLiteral("31.05.2026")));
}

// The cash book of a period, one row per movement within it.
TEST(LivroCaixa, MovementsOfThePeriodWithTheirPaymentOrder)
{
    // No module and no fixture: the stored procedure is queried directly on the connection that
    // the installation sets up.
    TestInstalacao inst;
    // The four movements sit just outside and just on the two limits: the day before, the first
    // day, the last day and the day after. Only the third has a cheque order, number 8, which
    // leads to payment order 80.
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO CHEQORD (CHEQORD, DB, ORDPG, CONTA, CONTAD, VALOR) VALUES (8, 1, 80, 1, 1, 5)"),
                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
                                 "VALUES (1, 1, 1, 1, '2026-04-30', 0, 5, NULL, 'ANTES')"),
                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
                                 "VALUES (2, 1, 1, 1, '2026-05-01', 7, 0, NULL, 'PRIMEIRO DIA')"),
                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
                                 "VALUES (3, 1, 1, 1, '2026-05-31', 0, 5, 8, 'ÚLTIMO DIA')"),
                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
                                 "VALUES (4, 1, 1, 1, '2026-06-01', 0, 5, NULL, 'DEPOIS')")});
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    // Selected from like a table, with the first and the last day of the period as its two
    // parameters.
    q.setSQL(QStringLiteral("SELECT REG, HISTO, CREDIT, DEBIT, ORDPG FROM LIVRO_CAIXA(:A, :B)"));
    // Bound as real date values, not as text, so the result does not depend on a date format.
    q.ParamByName(QStringLiteral("A")).setValue(Variant(QDate(2026, 5, 1)));
    q.ParamByName(QStringLiteral("B")).setValue(Variant(QDate(2026, 5, 31)));
    q.Open();
    QStringList linhas;
    for (; !q.Eof(); q.Next())
        linhas << q.FieldByName(QStringLiteral("REG")).AsString() + QLatin1Char(' ')
                      + q.FieldByName(QStringLiteral("HISTO")).AsString() + QLatin1Char(' ')
                      + q.FieldByName(QStringLiteral("CREDIT")).AsString() + QLatin1Char('/')
                      + q.FieldByName(QStringLiteral("DEBIT")).AsString() + QLatin1Char(' ')
                      + q.FieldByName(QStringLiteral("ORDPG")).AsString();
    // Both limits belong to the period. The first row ends in a blank because a movement without a
    // cheque order has an empty ORDPG but is still listed; the second shows 80, the payment order,
    // not the cheque order's 8. The amounts read credit/debit.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("2 PRIMEIRO DIA 7/0 "), QStringLiteral("3 ÚLTIMO DIA 0/5 80")}));
}

// Calls the function on the class, with no module or database, so the wording can be checked
// alone.
TEST(DescricaoTipoMovimentacao, TheCourtsTable)
{
    // The code is read with some tolerance: "2" works like "02", and " 99 " is accepted with
    // blanks around it. Codes without a text give an empty string and no error: 0, 19, 20, an
    // empty text and one of blanks. The movement rows rely on this for type 19, which they print
    // as "19 - , ".
    const std::pair<const char*, const char*> casos[] = {
        {"01", "Receita orçamentária arrecadada no mês"},
        {"2", "Dedução de receita orçamentária"},
        {"03", "Estorno de receita orçamentária"},
        {"04", "Rendimentos de aplicações financeiras"},
        {"05", "Transferência de outras contas bancárias para essa conta no mês"},
        {"06", "Transferência dessa para outras contas bancárias no mês"},
        {"07", "Resgate de Aplicação Financeira no mês"},
        {"08", "Pagamentos efetuados no mês"},
        {"09", "Aplicações Financeiras realizadas no mês"},
        {"10", "Outros estornos realizados no mês"},
        {"11", "Saques realizados no mês"},
        {"12", "Transferência financeira recebida de outro órgão"},
        {"13", "Transferência financeira para outro órgão"},
        {"14", "Receita a classificar"},
        {"15", "Receita orçamentária arrecadada em meses anteriores classificada no mês atual"},
        {"16", "Estorno de dedução de receita orçamentária"},
        {"17", "Estorno de pagamento"},
        {"18", "Transferência da conta caixa para esta conta"},
        {"95", "Devolução de recursos do Fundeb, recebidos em atraso, para outras contas bancárias (Consulta GAVRO "
               "1.047.710/2018)"},
        {"96", "Recebimento de devolução da conta bancária do Fundeb para essa conta (Consulta GAVRO 1.047.710/2018)"},
        {"97", "Ajuste da fonte de recurso do Fundeb (Consulta GAVRO 1.047.710/2018)"},
        {"98", "Correção de fonte de recurso"},
        {" 99 ", "Outras movimentações realizadas no mês"},
        {"19", ""},
        {"20", ""},
        {"0", ""},
        {"", ""},
        {"   ", ""},
    };
    // The code is added to the failure message, since two equal descriptions would not tell which
    // entry failed; the last entries all expect an empty text.
    for (const auto& [codigo, descricao] : casos)
        EXPECT_EQ(TdmGERA2026::Descricao_Tipo_Movimentacao(QString::fromLatin1(codigo)), QString::fromUtf8(descricao))
            << codigo;
}

} // namespace VerificacoesBancoTest_
