#include "DatasetTestUtil.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace DatasetCursorTest_ {

std::unique_ptr<TClientDataSet> numbers(int n, const char* name = "cds")
{
    std::vector<std::vector<Variant>> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({i, QStringLiteral("N%1").arg(i)});
    return makeDataSet({{"ID", TFieldType::ftInteger}, {"NOME", TFieldType::ftString, 20}}, rows, name);
}

QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

TEST(DatasetCursor, WalksForwardAndBackward)
{
    auto ds = numbers(3);
    EXPECT_TRUE(ds->Bof());
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(columnTexts(*ds, "ID"), texts({"1", "2", "3"}));
    ds->Last();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 3);
    ds->Next();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 3);
    ds->Prior();
    ds->Prior();
    ds->Prior();
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(ds->MoveBy(10), 2);
    EXPECT_TRUE(ds->Eof());
    ds->setRecNo(2);
    EXPECT_EQ(ds->Fields()[0].AsInteger(), 2);
    EXPECT_EQ(ds->RecordCount(), 3);
}

TEST(DatasetCursor, EmptyDatasetIsBofAndEof)
{
    auto ds = numbers(0);
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->Bof());
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 0);
    EXPECT_TRUE(ds->Fields()[0].IsNull());
}

TEST(DatasetCursor, ErrorsUseThePlatformWording)
{
    auto ds = numbers(1);
    TClientDataSet unnamed;
    unnamed.FieldDefs().Add(QStringLiteral("A"), TFieldType::ftInteger);
    unnamed.CreateDataSet();
    TClientDataSet closed;
    closed.setName(QStringLiteral("cdsFechado"));
    auto empty = numbers(0, "cdsVazio");
    const struct {
        std::function<void()> op;
        const char* message;
    } cases[] = {
        {[&] { ds->FieldByName(QStringLiteral("XPTO")); }, "cds: Field 'XPTO' not found"},
        {[&] { unnamed.FieldByName(QStringLiteral("XPTO")); }, "Field 'XPTO' not found"},
        {[&] { ds->Fields()[0].setAsInteger(5); }, "cds: Dataset not in edit or insert mode"},
        {[&] { ds->Post(); }, "cds: Dataset not in edit or insert mode"},
        {[&] { closed.First(); }, "cdsFechado: Cannot perform this operation on a closed dataset"},
        {[&] { closed.Append(); }, "cdsFechado: Cannot perform this operation on a closed dataset"},
        {[&] { closed.Open(); }, "cdsFechado: Missing data provider or data packet"},
        {[&] { empty->Delete(); }, "cdsVazio: Cannot perform this operation on an empty dataset"},
        {[&] { ds->setIndexFieldNames(QStringLiteral("ID;XPTO")); }, "cds: Field 'XPTO' not found"},
        {[&] { ds->setIndexName(QStringLiteral("idx")); }, "cds: Index 'idx' not found"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.op), QString::fromLatin1(c.message));
    EXPECT_TRUE(ds->IndexFieldNames().isEmpty());
}

TEST(DatasetCursor, RequiredFieldMustHaveAValueOnPost)
{
    auto ds = numbers(0);
    ds->FieldByName(QStringLiteral("NOME")).setRequired(true);
    ds->Append();
    ds->FieldByName(QStringLiteral("ID")).setAsInteger(1);
    EXPECT_EQ(errorOf([&] { ds->Post(); }), "Field 'NOME' must have a value");
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
    ds->FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("X"));
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 1);
}

TEST(DatasetCursor, ReadOnlyFieldAndDataset)
{
    auto ds = numbers(1);
    ds->FieldByName(QStringLiteral("ID")).setReadOnly(true);
    ds->Edit();
    EXPECT_EQ(errorOf([&] { ds->FieldByName(QStringLiteral("ID")).setAsInteger(9); }), "Field 'ID' cannot be modified");
    ds->Cancel();
    ds->setReadOnly(true);
    EXPECT_EQ(errorOf([&] { ds->Edit(); }), "cds: Cannot modify a read-only dataset");
}

TEST(DatasetCursor, InsertGoesBeforeTheCurrentRecordAndAppendAtTheEnd)
{
    auto ds = numbers(3);
    ds->setRecNo(2);
    ds->InsertRecord({10, "dez"});
    EXPECT_EQ(ds->RecNo(), 2);
    ds->AppendRecord({20, "vinte"});
    EXPECT_EQ(ds->RecNo(), 5);
    EXPECT_EQ(columnTexts(*ds, "ID"), texts({"1", "10", "2", "3", "20"}));
}

TEST(DatasetCursor, CancelDiscardsTheChangeAndKeepsThePosition)
{
    auto ds = numbers(3);
    ds->setRecNo(2);
    ds->Edit();
    ds->FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("mudado"));
    ds->Cancel();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME")).AsString(), "N2");
    ds->Insert();
    ds->Cancel();
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->RecordCount(), 3);
}

TEST(DatasetCursor, MovingPostsAModifiedRecordAndDropsAnUntouchedNewOne)
{
    auto ds = numbers(2);
    ds->Append();
    ds->First(); // nothing typed: the new record is dropped
    EXPECT_EQ(ds->RecordCount(), 2);
    ds->Append();
    ds->FieldByName(QStringLiteral("ID")).setAsInteger(3);
    ds->First();
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
}

TEST(DatasetCursor, EditOnAnEmptyDatasetInserts)
{
    auto ds = numbers(0);
    ds->Edit();
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
}

TEST(DatasetCursor, DeletingInALoopVisitsEveryRecord)
{
    auto ds = numbers(6);
    for (ds->First(); !ds->Eof();) {
        if (ds->FieldByName(QStringLiteral("ID")).AsInteger() % 2 == 0 || ds->FieldByName(QStringLiteral("ID")).AsInteger() == 5)
            ds->Delete();
        else
            ds->Next();
    }
    EXPECT_EQ(columnTexts(*ds, "ID"), texts({"1", "3"}));
    ds->Last();
    ds->Delete();
    ds->Delete();
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->Eof());
}

TEST(DatasetCursor, EventsRunInThePlatformOrder)
{
    auto ds = numbers(1);
    QStringList log;
    auto rec = [&](const char* what) { return [&log, what](TDataSet&) { log << QString::fromLatin1(what); }; };
    ds->BeforeInsert = rec("BeforeInsert");
    ds->OnNewRecord = rec("OnNewRecord");
    ds->AfterInsert = rec("AfterInsert");
    ds->BeforePost = rec("BeforePost");
    ds->AfterPost = rec("AfterPost");
    ds->BeforeEdit = rec("BeforeEdit");
    ds->AfterEdit = rec("AfterEdit");
    ds->BeforeDelete = rec("BeforeDelete");
    ds->AfterDelete = rec("AfterDelete");
    ds->BeforeScroll = rec("BeforeScroll");
    ds->AfterScroll = rec("AfterScroll");
    ds->Append();
    ds->FieldByName(QStringLiteral("ID")).setAsInteger(2);
    ds->Post();
    ds->Edit();
    ds->Post();
    ds->Delete();
    EXPECT_EQ(log, texts({"BeforeInsert", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost", "AfterPost",
                          "BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeDelete", "BeforeScroll",
                          "AfterDelete", "AfterScroll"}));
}

TEST(DatasetCursor, BeforePostCanRefuseTheRecord)
{
    auto ds = numbers(0);
    ds->BeforePost = [](TDataSet& d) {
        if (d.FieldByName(QStringLiteral("ID")).AsInteger() > 100)
            throw EDatabaseError(QStringLiteral("grande demais"));
    };
    ds->Append();
    ds->FieldByName(QStringLiteral("ID")).setAsInteger(101);
    EXPECT_THROW(ds->Post(), EDatabaseError);
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
    EXPECT_EQ(ds->RecordCount(), 0);
}

TEST(DatasetCursor, BookmarksReturnToTheirRecord)
{
    auto ds = numbers(4);
    ds->setRecNo(3);
    TBookmark b = ds->GetBookmark();
    ds->First();
    ds->GotoBookmark(b);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 3);
    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(b));
    EXPECT_THROW(ds->GotoBookmark(b), EDatabaseError);
}

TEST(DatasetCursor, AFieldKeptAcrossCloseAndOpenStaysUsable)
{
    auto ds = numbers(2);
    TField* nome = &ds->FieldByName(QStringLiteral("NOME"));
    nome->setDisplayLabel(QStringLiteral("Nome"));
    ds->Close();
    EXPECT_TRUE(nome->IsNull());
    ds->FieldDefs().Clear();
    ds->FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 20);
    ds->FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    ds->LoadRows({{Variant("novo"), Variant(1)}});
    ds->Open();
    EXPECT_EQ(&ds->FieldByName(QStringLiteral("NOME")), nome);
    EXPECT_EQ(nome->AsString(), "novo");
    EXPECT_EQ(nome->DisplayLabel(), "NOME") << "a field made again starts afresh";
}

TEST(DatasetCursor, CalculatedFieldsFollowTheRecord)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("EMP"), TFieldType::ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("SUB"), TFieldType::ftCurrency);
    ds.AddField(QStringLiteral("EMP"), TFieldType::ftCurrency);
    ds.AddField(QStringLiteral("SUB"), TFieldType::ftCurrency);
    ds.AddField(QStringLiteral("PAGO"), TFieldType::ftCurrency, 0, TFieldKind::fkCalculated);
    ds.OnCalcFields = [](TDataSet& d) {
        d.FieldByName(QStringLiteral("PAGO")).setAsCurrency(d.FieldByName(QStringLiteral("EMP")).AsCurrency()
                                                             + d.FieldByName(QStringLiteral("SUB")).AsCurrency());
    };
    ds.CreateDataSet();
    ds.AppendRecord({Decimal(150, 2), Decimal(25, 1)});
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PAGO")).AsString(), "4");
    ds.Edit();
    ds.FieldByName(QStringLiteral("SUB")).setAsCurrency(Decimal(1, 0));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PAGO")).AsString(), "2,5");
    ds.Post();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PAGO")).AsString(), "2,5");
    EXPECT_EQ(ds.Fields().Count(), 3);
    EXPECT_THROW(ds.FieldByName(QStringLiteral("EMP")).setAsInteger(1), EDatabaseError);

    // Without automatic calculation an edit keeps the old sum until it is
    // posted, and a new row gets its sum on posting.
    ds.setAutoCalcFields(false);
    int calculos = 0;
    const auto calcula = ds.OnCalcFields;
    ds.OnCalcFields = [&](TDataSet& d) {
        ++calculos;
        calcula(d);
    };
    ds.Edit();
    ds.FieldByName(QStringLiteral("EMP")).setAsCurrency(Decimal(3, 0));
    ds.FieldByName(QStringLiteral("SUB")).setAsCurrency(Decimal(2, 0));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PAGO")).AsString(), "2,5");
    ds.Post();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PAGO")).AsString(), "5");
    ds.Append();
    ds.FieldByName(QStringLiteral("EMP")).setAsCurrency(Decimal(7, 0));
    ds.FieldByName(QStringLiteral("SUB")).setAsCurrency(Decimal(1, 0));
    ds.Post();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PAGO")).AsString(), "8");
    EXPECT_EQ(calculos, 3); // the new row's start, and each posting
    ds.First();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PAGO")).AsString(), "5");
}

} // namespace DatasetCursorTest_
