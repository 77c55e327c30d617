/*
 * Runs queries and client datasets against a real test database and compares the resulting table
 * rows as text. Edits made in the client dataset collect in its change log; ApplyUpdates sends
 * them through the provider to the table, and the tests check both sides afterwards. They cover
 * failing rows, reconcile handlers, changes by other writers, and transactions the caller opened,
 * where the log is settled only when the transaction ends. A query edited directly has no such
 * delay: its Post writes at once or raises.
 */
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"
#include "platform/db/TFDScript.h"
#include "platform/text/Regional.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/TestDatabase.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace DbQueryProviderTest_ {

// The trigger replaces a missing or negative key with the next generator value, which lets the
// client use negative keys until the row is written. The generator starts at 100, so the first
// insert that reaches the table gets 101. CODIGO is unique across the whole table: inserting 'C'
// under database number 7 collides with row 3, which belongs to number 8 and which the dataset
// does not show.
const char* kItens = R"(
CREATE GENERATOR GEN_ITENS;
CREATE TABLE ITENS (
  PK_ITENS BIGINT NOT NULL,
  DB INTEGER NOT NULL,
  CODIGO VARCHAR(10) NOT NULL,
  NOME VARCHAR(60),
  VALOR NUMERIC(18,4),
  CONSTRAINT PK_ITENS PRIMARY KEY (PK_ITENS),
  CONSTRAINT UNQ_ITENS_CODIGO UNIQUE (CODIGO)
);
SET TERM ^ ;
CREATE TRIGGER ITENS_BI FOR ITENS BEFORE INSERT AS
BEGIN
  IF (NEW.PK_ITENS IS NULL OR NEW.PK_ITENS < 0) THEN NEW.PK_ITENS = GEN_ID(GEN_ITENS, 1);
END^
SET TERM ; ^
INSERT INTO ITENS VALUES (1, 7, 'A', 'Arroz', 10.5);
INSERT INTO ITENS VALUES (2, 7, 'B', 'Feijão', 8.25);
INSERT INTO ITENS VALUES (3, 8, 'C', 'Café', NULL);
SET GENERATOR GEN_ITENS TO 100;
)";

// Chains query, provider and client dataset over a fresh ITENS table. The dataset shows the rows
// of database number 7, A and B, while row C stays out of sight.
class QueryProvider : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The source is static, shared by all client datasets, so TearDown has to clear it or the
        // number 7 would carry over into later tests.
        TClientDataSet::setClientDbSource([] { return 7; });
        TFDScript(conn()).ExecuteText(QString::fromUtf8(kItens));
        query.setSQL(QStringLiteral("SELECT * FROM ITENS WHERE DB = :DB ORDER BY CODIGO"));
        provider.setDataSet(&query);
        cds.setProvider(&provider);
        cds.setCommandText(query.SQL());
    }
    void TearDown() override { TClientDataSet::setClientDbSource({}); }

    TFDConnection& conn() { return db.Connection(); }
    // Sets neither the key nor the database number; both are left for the dataset to fill. Post
    // only records the insert in the change log, and the table stays as it is until ApplyUpdates.
    void addItem(const char* codigo, const char* nome)
    {
        cds.Append();
        cds.FieldByName(QStringLiteral("CODIGO")).setAsString(QString::fromUtf8(codigo));
        cds.FieldByName(QStringLiteral("NOME")).setAsString(QString::fromUtf8(nome));
        cds.Post();
    }
    // Reads the table with a query of its own, so the result shows what was written and not what
    // the client dataset believes. Columns are joined with a bar and a null becomes empty text:
    // row 3 reads "3|8|C|Café|". Decimals use a comma, as in "10,5".
    QStringList table(const QString& where = QStringLiteral("1 = 1"))
    {
        TFDQuery q(&conn());
        q.setSQL(QStringLiteral("SELECT PK_ITENS, DB, CODIGO, NOME, VALOR FROM ITENS WHERE ") + where
                 + QStringLiteral(" ORDER BY PK_ITENS"));
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cols;
            for (const auto& f : q.Fields())
                cols << f->AsString();
            out << cols.join(QLatin1Char('|'));
        }
        return out;
    }

    // Declared first because the query's initializer takes its connection. Members are destroyed
    // in reverse order, so the dataset, provider and query go before the database they use.
    TestDatabase db;
    TFDQuery query{&db.Connection()};
    TDataSetProvider provider;
    TClientDataSet cds;
};

// With DB = 7 and codes from 'B' up, only row B is left, because C belongs to number 8. Lowering
// the limit to 'A' and opening again gives two rows.
TEST_F(QueryProvider, QueryTakesColumnsTypesAndParameters)
{
    TFDQuery q(&conn());
    q.setSQL(QStringLiteral("SELECT I.*, VALOR * 2 AS DOBRO FROM ITENS I WHERE DB = :DB AND CODIGO >= :DE ORDER BY CODIGO"));
    q.ParamByName(QStringLiteral("DB")).setAsInteger(7);
    q.ParamByName(QStringLiteral("DE")).setAsString(QStringLiteral("B"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QString::fromUtf8("Feijão"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR")).DataType(), TFieldType::ftFMTBcd);
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR")).AsString(), "8,25");
    // Keys and the database number are filled by others; other NOT NULL columns are required.
    EXPECT_FALSE(q.FieldByName(QStringLiteral("PK_ITENS")).Required());
    EXPECT_FALSE(q.FieldByName(QStringLiteral("DB")).Required());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("CODIGO")).Required());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("PK_ITENS")).ProviderFlags().testFlag(TProviderFlag::pfInKey));
    // DOBRO is computed in the select and has no table column behind it, so it must stay out of
    // updates.
    EXPECT_FALSE(q.FieldByName(QStringLiteral("DOBRO")).ProviderFlags().testFlag(TProviderFlag::pfInUpdate));

    q.Close();
    q.ParamByName(QStringLiteral("DE")).setAsString(QStringLiteral("A"));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    // ExecSQL returns the number of rows touched. Number 7 has two.
    EXPECT_EQ(q.ExecSQL(QStringLiteral("UPDATE ITENS SET NOME = :N WHERE DB = :D"), {Variant("x"), Variant(7)}), 2);
}

// A join's two columns of one name are two fields, each with its own value,
// in the query and in the client dataset it feeds; the name finds the first.
TEST_F(QueryProvider, TwoColumnsOfOneNameKeepTheirOwnValues)
{
    // Each row is joined to the one with the next key, giving the pairs 1-2 and 2-3. Row 3 has no
    // successor, so two records result.
    const QString sql = QStringLiteral("SELECT A.CODIGO, A.NOME, B.NOME, B.VALOR FROM ITENS A JOIN ITENS B "
                                       "ON B.PK_ITENS = A.PK_ITENS + 1 ORDER BY A.CODIGO");
    const auto confere = [](TDataSet& d) {
        ASSERT_EQ(d.Fields().Count(), 4);
        ASSERT_EQ(d.RecordCount(), 2);
        d.First();
        EXPECT_EQ(d.Fields()[1].AsString(), "Arroz");
        EXPECT_EQ(d.Fields()[2].AsString(), QString::fromUtf8("Feijão"));
        EXPECT_EQ(d.FieldByName(QStringLiteral("NOME")).AsString(), "Arroz");
        d.Next();
        EXPECT_EQ(d.Fields()[1].AsString(), QString::fromUtf8("Feijão"));
        EXPECT_EQ(d.Fields()[2].AsString(), QString::fromUtf8("Café"));
        // The second pair takes VALOR from row 3, which was stored as null.
        EXPECT_TRUE(d.Fields()[3].IsNull());
    };
    TFDQuery q(&conn());
    q.setSQL(sql);
    q.Open();
    confere(q);
    q.Close();
    // The fixture's query and the dataset's command text are both replaced, so the dataset is fed
    // by the join as well.
    query.setSQL(sql);
    cds.setCommandText(sql);
    cds.Open();
    confere(cds);
}

// One apply carries an edit, a deletion and an insert. Row 3, of another database number, must
// come through unchanged.
TEST_F(QueryProvider, ChangesOfAClientDataSetReachTheTableByKeyAndDatabaseNumber)
{
    cds.Open();
    ASSERT_EQ(cds.RecordCount(), 2) << "the parameter DB comes from the client base";
    EXPECT_EQ(cds.Params().ParamByName(QStringLiteral("DB")).AsInteger(), 7);

    cds.Locate(QStringLiteral("CODIGO"), Variant("A"));
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).setAsString(QString::fromUtf8("Arroz Ação"));
    cds.Post();
    cds.Locate(QStringLiteral("CODIGO"), Variant("B"));
    cds.Delete();
    cds.Append();
    cds.FieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("D"));
    // The largest value NUMERIC(18,4) can hold: 9223372036854775807, the top of a signed 64-bit
    // integer, divided by 10000. A double could not keep all these digits, so passing through one
    // would show in the table.
    cds.FieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("922337203685477,5807"));
    cds.Post();
    // The key is negative so that it cannot meet a stored one, and so that the trigger replaces
    // it.
    qint64 temporary = cds.FieldByName(QStringLiteral("PK_ITENS")).AsLargeInt();
    EXPECT_LT(temporary, 0);
    EXPECT_EQ(cds.FieldByName(QStringLiteral("DB")).AsInteger(), 7);

    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(table(), (QStringList{QString::fromUtf8("1|7|A|Arroz Ação|10,5"), "3|8|C|Café|", "101|7|D||922337203685477,5807"}));
    // The final key came back from the database.
    EXPECT_EQ(cds.FieldByName(QStringLiteral("PK_ITENS")).AsLargeInt(), 101);
}

// Three changes are waiting: the edit of A, the insert of C that breaks the unique constraint, and
// the insert of E after it.
TEST_F(QueryProvider, AFailingRowStopsTheApplyAndLeavesTheChangeLogIntact)
{
    cds.Open();
    cds.Locate(QStringLiteral("CODIGO"), Variant("A"));
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Primeiro"));
    cds.Post();
    addItem("C", "repete o código"); // unique violation
    addItem("E", "depois do erro");
    std::vector<QString> reconciled;
    cds.OnReconcileError = [&](TClientDataSet&, const Exception& error, TUpdateKind kind, TReconcileAction&) {
        reconciled.push_back(error.Message());
        EXPECT_EQ(kind, TUpdateKind::ukInsert);
    };

    // A limit of 0 stops at the first error. A was already updated by then and has to be rolled
    // back, E is not tried, and the handler therefore runs once.
    EXPECT_EQ(cds.ApplyUpdates(0), 1);
    EXPECT_EQ(cds.ChangeCount(), 3) << "nothing merged";
    ASSERT_EQ(reconciled.size(), 1u);
    EXPECT_TRUE(reconciled[0].contains("UNQ_ITENS_CODIGO")) << reconciled[0].toStdString();
    EXPECT_EQ(table(QStringLiteral("DB = 7")), (QStringList{"1|7|A|Arroz|10,5", QString::fromUtf8("2|7|B|Feijão|8,25")}))
        << "the change applied before the failure was rolled back";

    // Without a limit the good changes go and the bad one stays with its error.
    reconciled.clear();
    // A limit of -1 carries on past errors. A and E are written and merged, which leaves just the
    // insert of C in the log.
    EXPECT_EQ(cds.ApplyUpdates(-1), 1);
    EXPECT_EQ(cds.ChangeCount(), 1);
    EXPECT_EQ(table(QStringLiteral("CODIGO IN ('A', 'E')")).size(), 2);
    ASSERT_EQ(cds.PendingChanges().size(), 1u);
    EXPECT_TRUE(cds.ChangeError(cds.PendingChanges()[0]).contains("UNQ_ITENS_CODIGO"));
}

// raCancel drops the refused insert from the dataset. The error is still counted in the result,
// but no change stays behind and the two loaded records remain.
TEST_F(QueryProvider, ReconcileCanUndoTheRefusedChange)
{
    cds.Open();
    addItem("A", "duplicado");
    cds.OnReconcileError = [](TClientDataSet&, const Exception&, TUpdateKind, TReconcileAction& a) {
        a = TReconcileAction::raCancel;
    };
    EXPECT_EQ(cds.ApplyUpdates(-1), 1);
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(cds.RecordCount(), 2);
}

// Uses the provider's update mode as it comes, in which the old column values are part of the
// search for the row.
TEST_F(QueryProvider, MatchingAllColumnsSeesAConcurrentChange)
{
    cds.Open();
    cds.Locate(QStringLiteral("CODIGO"), Variant("A"));
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("meu"));
    cds.Post();
    // Written past the dataset, which still holds 'Arroz' as the old name. The update looks for
    // that name, finds no row, and this is reported as an error.
    conn().ExecSQL(QStringLiteral("UPDATE ITENS SET NOME = 'de outro' WHERE CODIGO = 'A'"));
    EXPECT_EQ(cds.ApplyUpdates(0), 1);
    EXPECT_EQ(cds.ChangeError(cds.PendingChanges()[0]), "Record not found or changed by another user");

    // By key only, the last writer wins.
    provider.UpdateMode = TUpdateMode::upWhereKeyOnly;
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(table(QStringLiteral("CODIGO = 'A'")), QStringList{"1|7|A|meu|10,5"});
}

// Two rows share EMPRESA 1 and differ in DB. An update that looked only at EMPRESA would set the
// date in both, and the count at the end would be 2.
TEST_F(QueryProvider, ATableWithoutPkColumnsUsesItsPrimaryKey)
{
    conn().ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (1, 1, 'Prefeitura')"));
    conn().ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (1, 2, 'Outra base')"));
    TFDQuery q(&conn());
    q.setSQL(QStringLiteral("SELECT EMPRESA, DB, NOME, TRAVA FROM TABEMPRESA WHERE DB = 1"));
    q.Open();
    q.Edit();
    q.FieldByName(QStringLiteral("TRAVA")).setAsDateTime(Regional::makeDateTime(QDate(2026, 3, 31)));
    q.Post(); // written at once
    EXPECT_EQ(conn().ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE TRAVA = '2026-03-31'")).toInt64(), 1);
}

// A refused direct Post must leave no trace in the query: the field shows the stored code again
// and nothing waits in the change log.
TEST_F(QueryProvider, AnImmediatePostThatFailsRaisesAndRestoresTheRecord)
{
    TFDQuery q(&conn());
    q.setSQL(QStringLiteral("SELECT * FROM ITENS WHERE CODIGO = 'B'"));
    q.Open();
    q.Edit();
    q.FieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("A"));
    EXPECT_THROW(q.Post(), EDatabaseError);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO")).AsString(), "B");
    EXPECT_EQ(q.ChangeCount(), 0);
}

// Inside a transaction the caller opened, ApplyUpdates writes but neither commits nor ends it. The
// rollback therefore takes the inserted row away, although the apply reported no errors.
TEST_F(QueryProvider, ACallersTransactionDecidesTheOutcome)
{
    cds.Open();
    addItem("F", "na transação do chamador");
    conn().StartTransaction();
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_TRUE(conn().InTransaction());
    conn().Rollback();
    EXPECT_TRUE(table(QStringLiteral("CODIGO = 'F'")).isEmpty());
}

TEST_F(QueryProvider, AnImmediatePostRaisesTheEnginesErrorWithItsCodes)
{
    TFDQuery q(&conn());
    q.setSQL(QStringLiteral("SELECT * FROM ITENS WHERE CODIGO = 'B'"));
    q.Open();
    q.Edit();
    q.FieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("A"));
    try {
        q.Post();
        // Reached only when Post raised nothing, which would mean that the duplicate was accepted.
        ADD_FAILURE() << "the duplicate code was written";
    } catch (const EFDDBEngineException& e) {
        EXPECT_EQ(e.kind(), EFDDBEngineException::ekUKViolated);
        EXPECT_TRUE(e.hasGdsCode(335544665)) << "violation of PRIMARY or UNIQUE KEY";
        EXPECT_EQ(e.sqlCode(), -803);
        EXPECT_EQ(e.sqlState(), "23000");
        EXPECT_TRUE(e.Message().contains("UNQ_ITENS_CODIGO")) << e.Message().toStdString();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the engine's error was lost: " << e.what();
    }
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO")).AsString(), "B");
}

// CODIGO is VARCHAR(10). Ten characters fit; the eleventh makes the assignment raise instead of
// cutting the text, and the field keeps its previous value.
TEST_F(QueryProvider, ATextLongerThanItsTableColumnIsRefused)
{
    cds.Open();
    cds.Append();
    TField& codigo = cds.FieldByName(QStringLiteral("CODIGO"));
    codigo.setAsString(QStringLiteral("ABCDEFGHIJ"));
    try {
        codigo.setAsString(QStringLiteral("ABCDEFGHIJK"));
        ADD_FAILURE() << "the text was cut to " << codigo.AsString().toStdString();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("O campo CODIGO aceita no máximo 10 caracteres; o texto informado tem 11."));
    }
    EXPECT_EQ(codigo.AsString(), "ABCDEFGHIJ");
    // Discards the appended record, which was never posted.
    cds.Cancel();
}

// The error is followed to both places it can be read from: the handler during the apply, and the
// pending change afterwards. In both it must keep the engine's type and codes, not just a message.
TEST_F(QueryProvider, TheReconcileHandlerAndTheCallerGetTheEnginesError)
{
    cds.Open();
    addItem("A", "duplicado");
    std::vector<long> codes;
    cds.OnReconcileError = [&](TClientDataSet&, const Exception& error, TUpdateKind, TReconcileAction&) {
        // The handler receives the error as a plain Exception. The cast succeeds only if the
        // original object was passed on, and not a copy reduced to the base type.
        const auto* engine = dynamic_cast<const EFDDBEngineException*>(&error);
        ASSERT_NE(engine, nullptr) << error.Message().toStdString();
        EXPECT_EQ(engine->kind(), EFDDBEngineException::ekUKViolated);
        codes = engine->gdsCodes();
    };
    EXPECT_EQ(cds.ApplyUpdates(-1), 1);
    EXPECT_NE(std::find(codes.begin(), codes.end(), 335544665L), codes.end());
    ASSERT_EQ(cds.PendingChanges().size(), 1u);
    try {
        // ChangeException hands back a stored exception, and throwing it again is the way to reach
        // its real type. The message must agree with the text from ChangeError.
        std::rethrow_exception(cds.ChangeException(cds.PendingChanges()[0]));
    } catch (const EFDDBEngineException& e) {
        EXPECT_EQ(e.sqlCode(), -803);
        EXPECT_EQ(e.Message(), cds.ChangeError(cds.PendingChanges()[0]));
    } catch (...) {
        ADD_FAILURE() << "the change keeps a plain text";
    }
}


// The three rows as the setup script stores them, for tests that expect an untouched table.
QStringList storedItems()
{
    return {"1|7|A|Arroz|10,5", QString::fromUtf8("2|7|B|Feijão|8,25"), QString::fromUtf8("3|8|C|Café|")};
}

// The apply has to undo its own statements without ending the caller's transaction. If the update
// of A stayed, the commit would make it permanent while the log still listed it as pending.
TEST_F(QueryProvider, AnApplyThatStopsInACallersTransactionUndoesWhatItRan)
{
    cds.Open();
    cds.Locate(QStringLiteral("CODIGO"), Variant("A"));
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Primeiro"));
    cds.Post();
    addItem("C", "repete o código"); // unique violation
    conn().StartTransaction();
    EXPECT_EQ(cds.ApplyUpdates(0), 1);
    EXPECT_EQ(cds.ChangeCount(), 2);
    EXPECT_TRUE(conn().InTransaction());
    conn().Commit();
    EXPECT_EQ(table(), storedItems()) << "the change run before the failure was undone";

    // Mended and applied again, each change is written once.
    ASSERT_TRUE(cds.Locate(QStringLiteral("CODIGO"), Variant("C")));
    cds.Edit();
    cds.FieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("G"));
    cds.Post();
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    // The refused insert had already drawn 101 from the generator.
    EXPECT_EQ(table(QStringLiteral("DB = 7")),
              (QStringList{"1|7|A|Primeiro|10,5", QString::fromUtf8("2|7|B|Feijão|8,25"),
                           QString::fromUtf8("102|7|G|repete o código|")}));
}

// Puts two log entries on one key, an insert and then a delete through a separate row. Applying
// them must clear both without sending anything to the table.
TEST_F(QueryProvider, AnInsertAndADeleteOfTheSameKeyCancelOut)
{
    cds.Open();
    addItem("F", "novo");
    // A stored change log that deleted the new row through a row of its own.
    DataPacket p = cds.SaveToPacket();
    // The code below copies the last row, so this makes sure that it is the newly added one.
    ASSERT_EQ(p.rows.back().rowState, RowState::Inserted);
    DataPacketRow deleted = p.rows.back();
    deleted.rowState = RowState::Deleted;
    p.rows.push_back(deleted);
    // The log is a text inside the packet's parameters and has to be extended along with the rows.
    // The size is read after the copy was added, so it is that copy's position counted from one.
    for (auto& [name, value] : p.params)
        if (name == QLatin1String("CHANGE_LOG"))
            value += QStringLiteral(" %1 0 2").arg(p.rows.size());
    cds.LoadFromPacket(p);
    ASSERT_EQ(cds.ChangeCount(), 2);

    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(cds.RecordCount(), 2);
    EXPECT_EQ(table(), storedItems()) << "nothing was written";
}

// A successful apply inside the caller's transaction is provisional. The rollback must bring back
// the edit, the deletion and the insert as pending changes, including the insert's temporary key.
TEST_F(QueryProvider, AfterTheCallersRollbackEveryChangeIsStillPendingAndALaterApplyWritesIt)
{
    cds.Open();
    cds.Locate(QStringLiteral("CODIGO"), Variant("A"));
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("alterado"));
    cds.Post();
    cds.Locate(QStringLiteral("CODIGO"), Variant("B"));
    cds.Delete();
    addItem("F", "novo");
    // Remembered because the apply shows the final key in its place, and the rollback has to put
    // this one back.
    const qint64 temporary = cds.FieldByName(QStringLiteral("PK_ITENS")).AsLargeInt();

    conn().StartTransaction();
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(cds.ChangeCount(), 3) << "the log stays until the transaction ends";
    conn().Rollback();

    EXPECT_EQ(table(), storedItems());
    EXPECT_EQ(cds.ChangeCount(), 3);
    ASSERT_TRUE(cds.Locate(QStringLiteral("CODIGO"), Variant("F")));
    EXPECT_EQ(cds.FieldByName(QStringLiteral("PK_ITENS")).AsLargeInt(), temporary)
        << "the key of the undone insert does not stay";
    EXPECT_EQ(cds.UpdateStatus(), TUpdateStatus::usInserted);

    // No transaction is open now, so this apply settles the log at once instead of waiting.
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(cds.ChangeCount(), 0);
    // The generator does not go back: the undone insert used 101.
    EXPECT_EQ(table(), (QStringList{"1|7|A|alterado|10,5", QString::fromUtf8("3|8|C|Café|"), "102|7|F|novo|"}));
    EXPECT_EQ(cds.FieldByName(QStringLiteral("PK_ITENS")).AsLargeInt(), 102);
}

// The commit turns the written insert into the row's new base state. What was edited between the
// apply and the commit stays pending on top of it.
TEST_F(QueryProvider, ChangesAppliedInACallersTransactionAreMergedWhenItCommits)
{
    cds.Open();
    addItem("F", "novo");
    conn().StartTransaction();
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(cds.ChangeCount(), 1) << "the log stays until the transaction ends";
    EXPECT_EQ(cds.FieldByName(QStringLiteral("PK_ITENS")).AsLargeInt(), 101)
        << "the final key is there for the rest of the transaction";
    EXPECT_EQ(cds.ApplyUpdates(0), 0) << "an applied change is not written twice";
    // Edited again before the commit: only that edit is left to write.
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("depois"));
    cds.Post();
    conn().Commit();

    // The table still has 'novo', because the second edit was made after the apply and was not
    // sent.
    EXPECT_EQ(table(QStringLiteral("CODIGO = 'F'")), QStringList{"101|7|F|novo|"});
    ASSERT_EQ(cds.ChangeCount(), 1);
    // The row exists in the table by now, so the remaining change is a modification whose old
    // value is the committed 'novo', not a second insert.
    EXPECT_EQ(cds.UpdateStatus(), TUpdateStatus::usModified);
    EXPECT_EQ(cds.FieldByName(QStringLiteral("NOME")).OldValue(), Variant("novo"));
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(table(QStringLiteral("CODIGO = 'F'")), QStringList{"101|7|F|depois|"});
}

// A row written in the caller's transaction and changed again before it ends:
// the undo gives back what was written, a deletion finds the written row.
TEST_F(QueryProvider, ARowChangedAfterItsWriteGetsBackWhatWasWritten)
{
    cds.Open();
    cds.Locate(QStringLiteral("CODIGO"), Variant("A"));
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("escrito"));
    cds.Post();
    conn().StartTransaction();
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("depois"));
    cds.Post();
    // Takes back only the unsent edit. The name returns to 'escrito', which the transaction has
    // already written, and not to the original 'Arroz'.
    cds.CancelUpdates();
    ASSERT_TRUE(cds.Locate(QStringLiteral("CODIGO"), Variant("A")));
    EXPECT_EQ(cds.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("escrito"));
    // The deletion stays in the log through the commit. It must look for the row with 'escrito' as
    // its old name, since that is what the table holds.
    cds.Delete();
    conn().Commit();

    ASSERT_EQ(cds.ChangeCount(), 1);
    EXPECT_EQ(table(QStringLiteral("CODIGO = 'A'")), QStringList{"1|7|A|escrito|10,5"});
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(table(QStringLiteral("CODIGO = 'A'")), QStringList{});
}

// The row was inserted and deleted on the client, and the rollback removed it from the table as
// well. Nothing is left to send, so neither an insert nor a deletion may stay pending.
TEST_F(QueryProvider, AnInsertDeletedBeforeTheCallersRollbackLeavesNothing)
{
    cds.Open();
    addItem("F", "novo");
    conn().StartTransaction();
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    cds.Delete();
    conn().Rollback();
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_FALSE(cds.Locate(QStringLiteral("CODIGO"), Variant("F")));
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(table(), storedItems());
}

// Rows whose conditions differ (an empty old value, a time of day with no
// millisecond after it, a stamp kept to 1/10000 s) in one apply, two of them
// setting the same column: each is found by its own conditions.
TEST_F(QueryProvider, OneApplyFindsEachRowByItsOwnConditions)
{
    // In SQL a comparison with NULL is not true, so row 1 cannot be found through NOME = NULL. A
    // QTime or QDateTime holds whole milliseconds, so an old value such as .1234 kept in one would
    // not equal the stored stamp.
    TFDScript(conn()).ExecuteText(QStringLiteral(
        "CREATE TABLE MARCAS (PK_MARCAS INTEGER NOT NULL PRIMARY KEY, DB INTEGER, NOME VARCHAR(20), "
        "MOMENTO TIMESTAMP, HORA TIME);\n"
        "INSERT INTO MARCAS VALUES (1, 7, NULL, '2026-03-31 10:20:30.1234', '23:59:59.9999');\n"
        "INSERT INTO MARCAS VALUES (2, 7, 'dois', '2026-03-31 10:20:30.5000', '10:00:00');\n"
        "INSERT INTO MARCAS VALUES (3, 7, 'tres', NULL, NULL);\n"
        "INSERT INTO MARCAS VALUES (4, 7, 'q', '2026-04-01 08:00:00.0001', '10:00:00');\n"
        "INSERT INTO MARCAS VALUES (5, 7, 'cinco', '2026-04-02 00:00:00', '12:00:00');\n"));
    TFDQuery q(&conn());
    q.setSQL(QStringLiteral("SELECT * FROM MARCAS ORDER BY PK_MARCAS"));
    // This table gets its own provider and dataset. No command text is set, so the rows come from
    // the SQL of q.
    TDataSetProvider p(&q);
    TClientDataSet marcas;
    marcas.setProvider(&p);
    marcas.Open();
    // A failed ASSERT leaves only this lambda, so the test goes on and the later checks fail too.
    auto edita = [&](int pk, const char* campo, const Variant& valor) {
        ASSERT_TRUE(marcas.Locate(QStringLiteral("PK_MARCAS"), Variant(pk)));
        marcas.Edit();
        marcas.FieldByName(QString::fromLatin1(campo)).setValue(valor);
        marcas.Post();
    };
    // Rows 1 and 4 both set NOME, but the old name is null in one and 'q' in the other, so the
    // same search condition cannot serve both.
    edita(1, "NOME", Variant("um"));
    edita(2, "HORA", Variant(QTime(11, 0)));
    edita(3, "MOMENTO", Variant(Regional::makeDateTime(QDate(2026, 5, 1), QTime(9, 0))));
    edita(4, "NOME", Variant("quatro"));
    ASSERT_TRUE(marcas.Locate(QStringLiteral("PK_MARCAS"), Variant(5)));
    marcas.Delete();

    EXPECT_EQ(marcas.ApplyUpdates(0), 0);
    EXPECT_EQ(marcas.ChangeCount(), 0);
    TFDQuery r(&conn());
    // The server turns the stamps into text, which keeps all four decimals visible. COALESCE is
    // needed because joining a null with || would make the whole line null.
    r.setSQL(QStringLiteral("SELECT PK_MARCAS || '|' || COALESCE(NOME, '') || '|' || "
                            "COALESCE(CAST(MOMENTO AS VARCHAR(30)), '') || '|' || COALESCE(CAST(HORA AS VARCHAR(20)), '') "
                            "FROM MARCAS ORDER BY PK_MARCAS"));
    r.Open();
    QStringList linhas;
    for (r.First(); !r.Eof(); r.Next())
        linhas << r.Fields()[0].AsString();
    // Columns that were not edited keep their fractions, such as .1234 in row 1 and .0001 in row
    // 4. Row 3 ends in a bare bar because its HORA is still null, and row 5 is gone.
    EXPECT_EQ(linhas, (QStringList{"1|um|2026-03-31 10:20:30.1234|23:59:59.9999",
                                   "2|dois|2026-03-31 10:20:30.5000|11:00:00.0000", "3|tres|2026-05-01 09:00:00.0000|",
                                   "4|quatro|2026-04-01 08:00:00.0001|10:00:00.0000"}));
}

} // namespace DbQueryProviderTest_
