#include "DatasetTestUtil.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TCustomProvider.h"
#include "platform/text/Regional.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DatasetChangeLogTest_ {

using Change = TClientDataSet::TPendingChange;

class ChangeLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = makeDataSet({{"CODIGO", TFieldType::ftLargeint}, {"NOME", TFieldType::ftString, 20}},
                         {{1, "um"}, {2, "dois"}, {3, "tres"}});
    }
    TField& codigo() { return ds->FieldByName(QStringLiteral("CODIGO")); }
    TField& nome() { return ds->FieldByName(QStringLiteral("NOME")); }
    void go(qint64 code) { ASSERT_TRUE(ds->Locate(QStringLiteral("CODIGO"), Variant(code))); }
    void rename(qint64 code, const char* name)
    {
        go(code);
        ds->Edit();
        nome().setAsString(QString::fromLatin1(name));
        ds->Post();
    }
    // "kind:CODIGO old/new" per pending change.
    QStringList log()
    {
        QStringList out;
        for (const Change& c : ds->PendingChanges()) {
            const char* kind = c.kind == TUpdateKind::ukInsert ? "I" : c.kind == TUpdateKind::ukModify ? "M" : "D";
            QString oldT = c.oldValues ? c.oldValue(codigo()).toString() + QLatin1Char(' ') + c.oldValue(nome()).toString() : QStringLiteral("-");
            QString newT = c.newValues ? c.newValue(codigo()).toString() + QLatin1Char(' ') + c.newValue(nome()).toString() : QStringLiteral("-");
            out << QStringLiteral("%1 %2 / %3").arg(QLatin1String(kind), oldT, newT);
        }
        return out;
    }
    std::unique_ptr<TClientDataSet> ds;
};

TEST_F(ChangeLogTest, InsertThenModifyIsOneInsert)
{
    ds->AppendRecord({4, "quatro"});
    rename(4, "QUATRO");
    EXPECT_EQ(ds->ChangeCount(), 1);
    EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::usInserted);
    EXPECT_EQ(log(), texts({"I - / 4 QUATRO"}));
    EXPECT_TRUE(nome().OldValue().isNull());
}

TEST_F(ChangeLogTest, InsertThenDeleteIsNothing)
{
    ds->AppendRecord({4, "quatro"});
    ds->Delete();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_TRUE(log().isEmpty());
    EXPECT_EQ(ds->RecordCount(), 3);
}

TEST_F(ChangeLogTest, ModifyThenDeleteKeepsTheOriginalValues)
{
    go(2);
    ds->Edit();
    codigo().setAsLargeInt(20);
    nome().setAsString(QStringLiteral("vinte"));
    ds->Post();
    EXPECT_EQ(codigo().OldValue(), Variant(2));
    rename(20, "outra vez");
    EXPECT_EQ(log(), texts({"M 2 dois / 20 outra vez"}));
    go(20);
    ds->Delete();
    EXPECT_EQ(log(), texts({"D 2 dois / -"}));
    EXPECT_EQ(ds->ChangeCount(), 1);
}

TEST_F(ChangeLogTest, ChangesComeInTheOrderTheRecordsFirstChanged)
{
    rename(3, "TRES");
    ds->AppendRecord({4, "quatro"});
    go(1);
    ds->Delete();
    rename(3, "Tres");
    EXPECT_EQ(log(), texts({"M 3 tres / 3 Tres", "I - / 4 quatro", "D 1 um / -"}));
    go(3);
    EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::usModified);
    EXPECT_EQ(nome().OldValue(), Variant("tres"));
}

TEST_F(ChangeLogTest, PostWithoutAChangeLogsNothing)
{
    go(1);
    ds->Edit();
    nome().setAsString(QStringLiteral("um"));
    ds->Post();
    EXPECT_EQ(ds->ChangeCount(), 0);
}

TEST_F(ChangeLogTest, MergeChangeLogMakesTheChangesData)
{
    rename(1, "UM");
    ds->AppendRecord({4, "quatro"});
    go(2);
    ds->Delete();
    ds->MergeChangeLog();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_EQ(columnTexts(*ds, "NOME"), texts({"UM", "tres", "quatro"}));
    go(1);
    EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::usUnmodified);
    EXPECT_EQ(nome().OldValue(), Variant("UM"));
}

TEST_F(ChangeLogTest, CancelUpdatesRestoresTheDataAsLoaded)
{
    rename(1, "UM");
    ds->AppendRecord({4, "quatro"});
    go(2);
    ds->Delete();
    ds->CancelUpdates();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_EQ(columnTexts(*ds, "NOME"), texts({"um", "dois", "tres"}));
}

TEST_F(ChangeLogTest, RevertRecordUndoesOneRecord)
{
    rename(1, "UM");
    rename(2, "DOIS");
    go(1);
    ds->RevertRecord();
    EXPECT_EQ(nome().AsString(), "um");
    EXPECT_EQ(log(), texts({"M 2 dois / 2 DOIS"}));
}

TEST_F(ChangeLogTest, WithoutLoggingChangesAreDataAtOnce)
{
    ds->setLogChanges(false);
    rename(1, "UM");
    ds->AppendRecord({4, "quatro"});
    go(2);
    ds->Delete();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_EQ(columnTexts(*ds, "NOME"), texts({"UM", "tres", "quatro"}));
}

TEST_F(ChangeLogTest, AppliedChangesLeaveTheLogAndFailedOnesStayWithTheirError)
{
    ds->AppendRecord({-77, "novo"});
    rename(3, "TRES");
    auto changes = ds->PendingChanges();
    ASSERT_EQ(changes.size(), 2u);
    ds->MergeAppliedChange(changes[0], {{&codigo(), Variant(1001)}});
    ds->SetChangeError(changes[1], QStringLiteral("violation of PRIMARY or UNIQUE KEY"));
    EXPECT_EQ(log(), texts({"M 3 tres / 3 TRES"}));
    EXPECT_EQ(ds->ChangeError(ds->PendingChanges()[0]), "violation of PRIMARY or UNIQUE KEY");
    ASSERT_TRUE(ds->Locate(QStringLiteral("CODIGO"), Variant(1001)));
    EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::usUnmodified);
    EXPECT_THROW(ds->MergeAppliedChange(changes[0]), EDatabaseError);
}

class RecordingProvider : public TCustomProvider {
public:
    void GetData(TClientDataSet& target) override
    {
        params = target.Params()[0].Value();
        target.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
        target.BeginLoad();
        target.LoadRow({Variant(1)});
        target.LoadRow({Variant(2)});
        target.EndLoad();
    }
    int ApplyUpdates(TClientDataSet& target, int) override
    {
        int errors = 0;
        for (const auto& c : target.PendingChanges()) {
            if (c.kind == TUpdateKind::ukDelete) {
                target.SetChangeError(c, QStringLiteral("cannot delete"));
                ++errors;
            } else {
                target.MergeAppliedChange(c);
            }
        }
        return errors;
    }
    Variant params;
};

TEST(ClientDataSetProvider, OpensThroughTheProviderAndAppliesTheLog)
{
    RecordingProvider provider;
    TClientDataSet ds;
    ds.setName(QStringLiteral("cdsDados"));
    EXPECT_THROW(ds.ApplyUpdates(-1), EDatabaseError);
    ds.setCommandText(QStringLiteral("select * from T where EMPRESA = :EMPRESA and X = ':NAO'"));
    ASSERT_EQ(ds.Params().Count(), 1);
    ds.Params().ParamByName(QStringLiteral("empresa")).setAsInteger(3);
    ds.setProvider(&provider);
    ds.Open();
    EXPECT_EQ(provider.params, Variant(3));
    EXPECT_EQ(columnTexts(ds, "ID"), texts({"1", "2"}));
    ds.AppendRecord({3});
    ds.First();
    ds.Delete();
    EXPECT_EQ(ds.ApplyUpdates(-1), 1);
    EXPECT_EQ(ds.ChangeCount(), 1);
    EXPECT_EQ(ds.PendingChanges()[0].kind, TUpdateKind::ukDelete);
}

TEST(ClientDataSetClone, ClonesShareRowsAndChangeLogButNotTheirSettings)
{
    auto src = makeDataSet({{"LINHA", TFieldType::ftInteger}, {"FILTRO", TFieldType::ftString, 20}, {"VALOR", TFieldType::ftInteger}},
                           {{1, "", 10}, {2, "", 5}, {3, "CALC_+1+2", 0}, {4, "", 1}, {5, "CALC_+3-4", 0}});
    src->setIndexFieldNames(QStringLiteral("LINHA"));
    TClientDataSet clone;
    clone.setName(QStringLiteral("clone"));
    clone.CloneCursor(*src, true);
    EXPECT_TRUE(clone.IndexFieldNames().isEmpty());
    src->setFilter(QStringLiteral(" FILTRO LIKE 'CALC%' "));
    src->setFiltered(true);
    EXPECT_EQ(clone.RecordCount(), 5);
    // Each formula line sums the lines it names, reading values already written.
    auto lineValue = [&](int line) {
        return clone.Lookup(QStringLiteral("LINHA"), {line}, QStringLiteral("VALOR")).toInt64();
    };
    for (src->First(); !src->Eof(); src->Next()) {
        QString formula = src->FieldByName(QStringLiteral("FILTRO")).AsString().mid(5);
        qint64 sum = 0;
        for (qsizetype i = 0; i < formula.size(); i += 2)
            sum += (formula[i] == QLatin1Char('+') ? 1 : -1) * lineValue(formula.mid(i + 1, 1).toInt());
        src->Edit();
        src->FieldByName(QStringLiteral("VALOR")).setAsLargeInt(sum);
        src->Post();
    }
    EXPECT_EQ(lineValue(3), 15);
    EXPECT_EQ(lineValue(5), 14);
    EXPECT_EQ(clone.ChangeCount(), 2);
    clone.Locate(QStringLiteral("LINHA"), Variant(1));
    clone.Delete();
    EXPECT_EQ(src->ChangeCount(), 3);
    src->setFiltered(false);
    EXPECT_EQ(src->RecordCount(), 4);
    src->Close();
    EXPECT_EQ(clone.RecordCount(), 4);
    clone.EmptyDataSet();
    EXPECT_TRUE(clone.IsEmpty());
}

TEST(ClientDataSetClone, SettingsAreCopiedUnlessResetOrKept)
{
    auto src = makeDataSet({{"A", TFieldType::ftInteger}}, {{3}, {1}, {2}});
    src->setIndexFieldNames(QStringLiteral("A"));
    src->setFilter(QStringLiteral("A > 1"));
    src->setFiltered(true);
    TClientDataSet copied;
    copied.CloneCursor(*src, false, false);
    EXPECT_EQ(columnTexts(copied, "A"), texts({"2", "3"}));
    TClientDataSet kept;
    kept.setFilter(QStringLiteral("A < 3"));
    kept.setFiltered(true);
    kept.CloneCursor(*src, false, true);
    EXPECT_EQ(columnTexts(kept, "A"), texts({"1", "2"}));
    src->AppendRecord({0});
    EXPECT_EQ(columnTexts(kept, "A"), texts({"1", "2", "0"}));
}

// ---------------------------------------------------------------- data packets

TEST(ClientDataSetPacket, SavesColumnsFlagsAndRowsWithTheirStates)
{
    auto ds = makeDataSet({{"PK_X", TFieldType::ftLargeint}, {"NOME", TFieldType::ftString, 30}, {"VALOR", TFieldType::ftBCD, 2}},
                          {{-1, "a", Decimal(100, 2)}, {-2, "b", Decimal(200, 2)}, {-3, "c", Decimal(300, 2)}});
    ds->Locate(QStringLiteral("PK_X"), Variant(-2));
    ds->Edit();
    ds->FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("B"));
    ds->Post();
    ds->Locate(QStringLiteral("PK_X"), Variant(-3));
    ds->Delete();
    ds->AppendRecord({-4, "d"});
    DataPacket p = ds->SaveToPacket();
    ASSERT_EQ(p.fields.size(), 3u);
    EXPECT_EQ(p.fields[1].size, 30);
    EXPECT_EQ(p.fields[2].decimals, 2);
    ASSERT_EQ(p.fields[0].params.size(), 1u);
    EXPECT_EQ(p.fields[0].params[0].name, "PROVFLAGS");
    EXPECT_EQ(p.fields[0].params[0].value, "7");
    EXPECT_EQ(p.fields[0].params[0].type, "i4");
    EXPECT_TRUE(p.fields[1].params.empty());
    std::vector<int> states;
    for (const auto& r : p.rows)
        states.push_back(r.rowState);
    EXPECT_EQ(states, (std::vector<int>{0, 1, 8, 2, 4}));
    EXPECT_EQ(p.param(u"CHANGE_LOG"), "3 2 8 4 0 2 5 0 4");
    EXPECT_EQ(p.rows[2].values[1], Variant("B"));
    EXPECT_TRUE(p.rows[2].values[0].isNull()) << "unchanged values are left out of the changed row";
    EXPECT_EQ(p.rows[3].values[1], Variant("c"));

    TClientDataSet back;
    back.LoadFromPacket(p);
    EXPECT_EQ(back.ChangeCount(), 3);
    EXPECT_EQ(columnTexts(back, "NOME"), texts({"a", "B", "d"}));
    back.Locate(QStringLiteral("PK_X"), Variant(-2));
    EXPECT_EQ(back.FieldByName(QStringLiteral("NOME")).OldValue(), Variant("b"));
    EXPECT_EQ(back.FieldByName(QStringLiteral("VALOR")).AsBCD().toString(), "2.00");
    EXPECT_EQ(back.FieldByName(QStringLiteral("PK_X")).ProviderFlags(),
              TProviderFlag::pfInUpdate | TProviderFlag::pfInWhere | TProviderFlag::pfInKey);
    back.MergeChangeLog();
    DataPacket merged = back.SaveToPacket();
    EXPECT_EQ(merged.rows.size(), 3u);
    for (const auto& r : merged.rows)
        EXPECT_EQ(r.rowState, 0);
    EXPECT_EQ(ds->SaveToPacket(false).rows.size(), 3u);
}

TEST(ClientDataSetPacket, ChangeLogLinksAChangedRowToItsOriginalWhereverItStands)
{
    DataPacket p;
    p.fields = {DataPacketField{QStringLiteral("ID"), TFieldType::ftInteger}, DataPacketField{QStringLiteral("NOME"), TFieldType::ftString, 10}};
    p.rows = {{{Variant(1), Variant("velho")}, RowState::Original},
              {{Variant(2), Variant("outro")}, 0},
              {{Variant(), Variant("novo")}, RowState::Modified}};
    p.params = {{QStringLiteral("CHANGE_LOG"), QStringLiteral("3 1 8")}};
    TClientDataSet ds;
    ds.LoadFromPacket(p);
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.ChangeCount(), 1);
    ASSERT_TRUE(ds.Locate(QStringLiteral("ID"), Variant(1)));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NOME")).AsString(), "novo");
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NOME")).OldValue(), Variant("velho"));
}

TEST(ClientDataSetPacket, EveryFieldTypeRoundTrips)
{
    DataPacket p;
    const struct {
        const char* name;
        TFieldType type;
        int size, decimals;
        Variant value;
    } cols[] = {
        {"S", TFieldType::ftString, 10, 0, Variant("Ação")},
        {"W", TFieldType::ftWideString, 10, 0, Variant("€uro")},
        {"C", TFieldType::ftFixedChar, 3, 0, Variant("AB ")},
        {"I2", TFieldType::ftSmallint, 0, 0, Variant(-7)},
        {"I4", TFieldType::ftInteger, 0, 0, Variant(123456)},
        {"I8", TFieldType::ftLargeint, 0, 0, Variant(qint64(1) << 40)},
        {"F", TFieldType::ftFloat, 0, 0, Variant(0.1)},
        {"M", TFieldType::ftCurrency, 0, 0, Variant(Decimal(922337203685477580, 4))},
        {"B", TFieldType::ftFMTBcd, 18, 4, Variant(Decimal(-12345, 4))},
        {"L", TFieldType::ftBoolean, 0, 0, Variant(true)},
        {"D", TFieldType::ftDate, 0, 0, Variant(QDate(2024, 12, 31))},
        {"T", TFieldType::ftTime, 0, 0, Variant(QTime(23, 59, 58))},
        {"DT", TFieldType::ftDateTime, 0, 0, Variant(Regional::makeDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)))},
        {"TX", TFieldType::ftMemo, 0, 0, Variant("linha 1\r\nlinha 2")},
        {"BIN", TFieldType::ftBlob, 0, 0, Variant(QByteArray("\x00\xff", 2))},
    };
    DataPacketRow row;
    for (const auto& c : cols) {
        DataPacketField f;
        f.name = QString::fromLatin1(c.name);
        f.type = c.type;
        f.size = c.size;
        f.decimals = c.decimals;
        p.fields.push_back(f);
        row.values.push_back(c.value);
    }
    p.fields[0].required = true;
    p.fields[0].extraAttributes = {{QStringLiteral("SUBTYPE"), QStringLiteral("X")}};
    p.params = {{QStringLiteral("LCID"), QStringLiteral("1046")}, {QStringLiteral("CHANGE_LOG"), QStringLiteral("1 0 4")}};
    p.rows.push_back(row);
    p.rows.push_back(DataPacketRow{std::vector<Variant>(p.fields.size()), 0});
    TClientDataSet ds;
    ds.LoadFromPacket(p);
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("S")).Required());
    DataPacket q = ds.SaveToPacket();
    ASSERT_EQ(q.rows.size(), 2u);
    for (size_t i = 0; i < p.fields.size(); ++i) {
        EXPECT_EQ(q.fields[i].name, p.fields[i].name);
        EXPECT_EQ(q.fields[i].type, p.fields[i].type) << i;
        EXPECT_EQ(q.fields[i].size, p.fields[i].size) << i;
        EXPECT_EQ(q.fields[i].decimals, p.fields[i].decimals) << i;
        EXPECT_EQ(q.rows[0].values[i].type(), row.values[i].type()) << i;
        EXPECT_EQ(q.rows[0].values[i], row.values[i]) << i;
        EXPECT_TRUE(q.rows[1].values[i].isNull()) << i;
    }
    EXPECT_EQ(q.fields[0].extraAttributes, p.fields[0].extraAttributes);
    EXPECT_EQ(q.params, (std::vector<std::pair<QString, QString>>{{QStringLiteral("LCID"), QStringLiteral("1046")}}));
}

TEST(ClientDataSetPacket, AppendDataAddsRowsAndToleratesAnEmptyPacket)
{
    auto ds = makeDataSet({{"A", TFieldType::ftInteger}}, {{1}});
    ds->AppendData(DataPacket());
    DataPacket more = ds->SaveToPacket();
    more.rows[0].values[0] = Variant(2);
    ds->AppendData(DataPacket(more));
    EXPECT_EQ(columnTexts(*ds, "A"), texts({"1", "2"}));
    more.fields[0].name = QStringLiteral("B");
    EXPECT_THROW(ds->AppendData(std::move(more)), EDatabaseError);
    TClientDataSet copy;
    copy.AssignData(*ds);
    EXPECT_EQ(columnTexts(copy, "A"), texts({"1", "2"}));
    EXPECT_THROW(copy.LoadFromPacket(DataPacket()), EDatabaseError);
    EXPECT_EQ(copy.RecordCount(), 2) << "a bad packet leaves the data as it was";
}

// ---------------------------------------------------------------- bulk load

TEST(DatasetBulkLoad, RowsAreTakenOverByMove)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("TEXTO"), TFieldType::ftString, 100);
    QString big(80, QLatin1Char('x'));
    const QChar* data = big.constData();
    std::vector<std::vector<Variant>> rows;
    rows.push_back({Variant(1), Variant(std::move(big))});
    rows.push_back({Variant("2"), Variant()}); // another kind is converted
    ds.LoadRows(std::move(rows));
    ds.Open();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("TEXTO")).Value().stringValue().constData(), data);
    ds.Next();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID")).Value(), Variant(2));
    EXPECT_EQ(ds.ChangeCount(), 0);
    ds.BeginLoad();
    EXPECT_THROW(ds.LoadRow({Variant(1)}), EDatabaseError);
    ds.EndLoad();
}

// Each value is brought to the storage kind of its own column, also past
// the first one and past a null: the columns are paired with the values in
// order, whatever kinds the rows bring.
TEST(DatasetBulkLoad, EachValueTakesItsOwnColumnsKind)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 10);
    ds.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftFloat);
    ds.FieldDefs().Add(QStringLiteral("QTD"), TFieldType::ftLargeint);
    std::vector<std::vector<Variant>> rows;
    rows.push_back({Variant(qint64(1)), Variant(qint64(12)), Variant(), Variant("34")});
    rows.push_back({Variant("5"), Variant("texto"), Variant(qint64(2)), Variant(qint64(9))});
    ds.LoadRows(std::move(rows));
    ds.Open();
    using T = Variant::Type;
    struct Esperado {
        const char* campo;
        T tipo;
        Variant valor;
    };
    const std::vector<std::vector<Esperado>> linhas = {
        {{"ID", T::Int, Variant(qint64(1))}, {"NOME", T::String, Variant("12")}, {"VALOR", T::Null, Variant()},
         {"QTD", T::Int, Variant(qint64(34))}},
        {{"ID", T::Int, Variant(qint64(5))}, {"NOME", T::String, Variant("texto")}, {"VALOR", T::Float, Variant(2.0)},
         {"QTD", T::Int, Variant(qint64(9))}},
    };
    ASSERT_EQ(ds.RecordCount(), int(linhas.size()));
    for (size_t i = 0; i < linhas.size(); ++i, ds.Next())
        for (const Esperado& e : linhas[i]) {
            SCOPED_TRACE(testing::Message() << "row " << i + 1 << ", " << e.campo);
            const Variant& v = ds.FieldByName(QLatin1StringView(e.campo)).Value();
            EXPECT_EQ(v.type(), e.tipo);
            EXPECT_EQ(v, e.valor);
        }
}

TEST(DatasetBulkLoad, ManyRowsLoadIndexAndLocate)
{
    TClientDataSet ds;
    const int columns = 10, count = 100000;
    for (int c = 0; c < columns; ++c)
        ds.FieldDefs().Add(QStringLiteral("C%1").arg(c), c % 2 ? TFieldType::ftString : TFieldType::ftInteger, 20);
    ds.BeginLoad(count);
    for (int i = 0; i < count; ++i) {
        std::vector<Variant> row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.push_back(c % 2 ? Variant(QStringLiteral("T%1").arg((i * 7 + c) % 1000)) : Variant(qint64(i % 97 + c)));
        ds.LoadRow(std::move(row));
    }
    ds.EndLoad();
    ds.Open();
    qint64 sum = 0;
    TField& c0 = ds.Fields()[0];
    for (ds.First(); !ds.Eof(); ds.Next())
        sum += c0.AsLargeInt();
    qint64 expected = 0;
    for (int i = 0; i < count; ++i)
        expected += i % 97;
    EXPECT_EQ(sum, expected);
    ds.setIndexFieldNames(QStringLiteral("C1;C0"));
    ASSERT_TRUE(ds.Locate(QStringLiteral("C1;C0"), {"T500", 50}));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("C1")).AsString(), "T500");
    EXPECT_EQ(ds.FieldByName(QStringLiteral("C0")).AsInteger(), 50);
    ds.Prior();
    EXPECT_LE(ds.FieldByName(QStringLiteral("C1")).AsString(), QStringLiteral("T500"));
}

TEST(ClientDataSetPacket, ReadsAFileOfRawCp1252BytesWithoutDeclaration)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("LOG_ERROS.XML"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                "<FIELD attrname=\"STATUS\" fieldtype=\"string\" WIDTH=\"11\"/>"
                "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"5000\"/></FIELDS><PARAMS/></METADATA>"
                "<ROWDATA><ROW STATUS=\"ERRO\" DESCRICAO=\"Dota\xe7\xe3o sem fonte \x96 verificar\"/></ROWDATA></DATAPACKET>");
    }
    TClientDataSet ds;
    ds.LoadFromFile(file);
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QString::fromUtf8("Dotação sem fonte – verificar"));
    // Written back and read again, nothing changes.
    ds.SaveToFile(file);
    TClientDataSet again;
    again.LoadFromFile(file);
    EXPECT_EQ(again.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QString::fromUtf8("Dotação sem fonte – verificar"));
    EXPECT_EQ(again.FieldByName(QStringLiteral("STATUS")).Size(), 11);
    EXPECT_THROW(again.LoadFromFile(dir.filePath(QStringLiteral("nao_existe.xml"))), EDatabaseError);
}


// Column N, a row per value (null: absent), the RowState of each and a CHANGE_LOG.
DataPacket numbers(std::initializer_list<std::pair<int, int>> rows, const char* changeLog)
{
    DataPacket p;
    DataPacketField n;
    n.name = QStringLiteral("N");
    n.type = TFieldType::ftInteger;
    p.fields = {n};
    for (const auto& [value, state] : rows)
        p.rows.push_back({{value == 0 ? Variant() : Variant(value)}, state});
    if (*changeLog)
        p.params = {{QStringLiteral("CHANGE_LOG"), QString::fromLatin1(changeLog)}};
    return p;
}

QStringList valuesOf(const std::vector<DataPacketRow>& rows)
{
    QStringList out;
    for (const DataPacketRow& r : rows)
        out << r.values[0].toString();
    return out;
}

TEST(ClientDataSetPacket, TheRowStatesDecideWhereTheChangeLogContradictsThem)
{

    constexpr int O = RowState::Original, D = RowState::Deleted, I = RowState::Inserted, M = RowState::Modified;
    const struct {
        const char* name;
        DataPacket packet;
        QStringList current;      // the records as they stand now
        int changes;              // entries of the change log once loaded
        TUpdateStatus firstStatus; // of the first record
    } cases[] = {
        {"an insert the log calls a change of a stored row", numbers({{1, 0}, {2, I}}, "2 1 8"), texts({"1", "2"}), 1,
         TUpdateStatus::usUnmodified},
        {"a plain row the log calls the change", numbers({{1, O}, {10, M}, {3, 0}}, "3 1 8"), texts({"10", "3"}), 1,
         TUpdateStatus::usModified},
        {"an insert changed afterwards stays an insert", numbers({{3, I}, {30, M}}, "1 0 4 2 1 8"), texts({"30"}), 1,
         TUpdateStatus::usInserted},
        {"an insert deleted afterwards is nothing", numbers({{5, I}, {5, D}, {6, 0}}, "1 0 4 2 1 2"), texts({"6"}), 0,
         TUpdateStatus::usUnmodified},
        {"a stored row deleted through a row of its own", numbers({{9, O}, {0, D}}, "2 1 2"), QStringList{}, 1,
         TUpdateStatus::usDeleted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(valuesOf(c.packet.currentRows()), c.current);
        TClientDataSet ds;
        ds.LoadFromPacket(c.packet);
        EXPECT_EQ(columnTexts(ds, "N"), c.current);
        EXPECT_EQ(ds.ChangeCount(), c.changes);
        if (c.firstStatus == TUpdateStatus::usDeleted) {
            ASSERT_EQ(ds.PendingChanges().size(), 1u);
            EXPECT_EQ(ds.PendingChanges()[0].kind, TUpdateKind::ukDelete);
            EXPECT_EQ(ds.PendingChanges()[0].oldValue(ds.FieldByName(QStringLiteral("N"))), Variant(9));
        } else {
            ds.First();
            EXPECT_EQ(ds.UpdateStatus(), c.firstStatus);
        }
    }
}

} // namespace DatasetChangeLogTest_
