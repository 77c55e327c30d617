#include "DatasetTestUtil.h"

#include "platform/dataset/TDataSetModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace DatasetModelTest_ {

// Collects the warnings of the model checker.
QStringList* g_warnings = nullptr;
void collect(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (g_warnings && type != QtDebugMsg && type != QtInfoMsg)
        *g_warnings << msg;
}

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_warnings = &warnings;
        oldHandler = qInstallMessageHandler(collect);
        ds = makeDataSet({{"ID", TFieldType::ftInteger},
                          {"NOME", TFieldType::ftString, 20},
                          {"VALOR", TFieldType::ftCurrency},
                          {"DATA", TFieldType::ftDate},
                          {"PESO", TFieldType::ftFloat}},
                         {{1, "um", Decimal(1000, 2), QDate(2024, 1, 5), 1234.5},
                          {2, "dois", Variant(), Variant(), Variant()},
                          {3, "tres", Decimal(-5, 1), QDate(2024, 12, 25), 0.25}});
        ds->FieldByName(QStringLiteral("NOME")).setDisplayLabel(QStringLiteral("Nome do item"));
        model = std::make_unique<TDataSetModel>(ds.get());
        tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    void TearDown() override
    {
        tester.reset();
        model.reset();
        qInstallMessageHandler(oldHandler);
        g_warnings = nullptr;
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }
    QString cell(int row, int col) { return model->data(model->index(row, col)).toString(); }
    QStringList column(int col)
    {
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << cell(r, col);
        return out;
    }

    QStringList warnings;
    QtMessageHandler oldHandler = nullptr;
    std::unique_ptr<TClientDataSet> ds;
    std::unique_ptr<TDataSetModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(ModelTest, ShowsTheFieldsWithRegionalTexts)
{
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->columnCount(), 5);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Nome do item");
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "ID");
    EXPECT_EQ(column(2), texts({"R$ 10,00", "", "-R$ 0,50"}));
    EXPECT_EQ(column(3), texts({"05/01/2024", "", "25/12/2024"}));
    EXPECT_EQ(column(4), texts({"1234,5", "", "0,25"}));
    EXPECT_EQ(model->data(model->index(0, 2), Qt::EditRole).toString(), "10");
    auto align = model->data(model->index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>();
    EXPECT_TRUE(align & Qt::AlignRight);
}

TEST_F(ModelTest, FollowsPostsDeletesAndScrolling)
{
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy current(model.get(), &TDataSetModel::currentRowChanged);
    ds->AppendRecord({4, "quatro"});
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(column(1), texts({"um", "dois", "tres", "quatro"}));
    ds->setRecNo(2);
    EXPECT_EQ(model->currentRow(), 1);
    ds->Edit();
    ds->FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("DOIS"));
    ds->Post();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(cell(1, 1), "DOIS");
    ds->Delete();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(column(0), texts({"1", "3", "4"}));
    EXPECT_GE(current.count(), 2);
}

TEST_F(ModelTest, FollowsOrderFilterAndFieldChanges)
{
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    ds->setIndexFieldNames(QStringLiteral("NOME"));
    EXPECT_EQ(column(1), texts({"dois", "tres", "um"}));
    ds->setFilter(QStringLiteral("ID <> 2"));
    ds->setFiltered(true);
    EXPECT_EQ(column(1), texts({"tres", "um"}));
    // A posted change that moves the row in the order.
    ds->Locate(QStringLiteral("ID"), Variant(1));
    ds->Edit();
    ds->FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("a"));
    ds->Post();
    EXPECT_EQ(column(1), texts({"a", "tres"}));
    ds->FieldByName(QStringLiteral("ID")).setVisible(false);
    EXPECT_EQ(model->columnCount(), 4);
    EXPECT_GE(reset.count(), 3);
    ds->Close();
    EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(ModelTest, FollowsChangesMadeThroughAClone)
{
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    TClientDataSet clone;
    clone.CloneCursor(*ds, true);
    clone.Last();
    clone.Edit();
    clone.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("TRES"));
    clone.Post();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(cell(2, 1), "TRES");
    clone.First();
    clone.Delete();
    clone.AppendRecord({9, "nove"});
    EXPECT_EQ(column(1), texts({"dois", "TRES", "nove"}));
}

TEST_F(ModelTest, DisabledControlsHearOnlyTheEnd)
{
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    ds->DisableControls();
    for (int i = 10; i < 20; ++i)
        ds->AppendRecord({i});
    EXPECT_EQ(inserted.count(), 0);
    ds->EnableControls();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model->rowCount(), 13);
}

TEST_F(ModelTest, EditsGoThroughTheDataset)
{
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    model->setEditable(true);
    ds->FieldByName(QStringLiteral("ID")).setReadOnly(true);
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->setData(model->index(2, 4), QStringLiteral("7,5")));
    EXPECT_EQ(cell(2, 4), "7,5");
    EXPECT_EQ(ds->ChangeCount(), 1);
    // A refused date names the grid line and the field, in Portuguese.
    EXPECT_FALSE(model->setData(model->index(0, 3), QStringLiteral("32/01/2024")));
    EXPECT_EQ(model->lastError(),
              QString::fromUtf8("Linha 1: '32/01/2024' não é uma data válida (dd/mm/aaaa) no campo DATA"));
    EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(cell(0, 3), "05/01/2024");
    EXPECT_FALSE(model->setData(model->index(2, 3), QStringLiteral("32132026")));
    EXPECT_EQ(model->lastError(),
              QString::fromUtf8("Linha 3: '32132026' não é uma data válida (dd/mm/aaaa) no campo DATA"));
    EXPECT_EQ(ds->ChangeCount(), 1);
}

TEST_F(ModelTest, ForgetsADestroyedDataset)
{
    ds.reset();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->dataSet(), nullptr);
}

} // namespace DatasetModelTest_
