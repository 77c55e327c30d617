#include "controls/ui/TDialogSelect.h"
#include "controls/ui/TDialogs.h"
#include "controls/ui/TFrmDialogSelect.h"

#include "KitTestUtil.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using kittest::pressKey;
using kittest::typeText;
using kittest::whenModal;

namespace TDialogSelectTest_ {

std::unique_ptr<TClientDataSet> pessoas(bool withTick = false)
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->FieldDefs().Add(QStringLiteral("CODIGO"), TFieldType::ftInteger);
    ds->FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 40);
    ds->FieldDefs().Add(QStringLiteral("NASCIMENTO"), TFieldType::ftDate);
    if (withTick)
        ds->FieldDefs().Add(QStringLiteral("MARCADO"), TFieldType::ftBoolean);
    ds->CreateDataSet();
    const std::vector<std::pair<QString, QDate>> rows = {
        {QStringLiteral("João da Silva"), QDate(1980, 5, 1)},
        {QStringLiteral("Maria d'Ávila"), QDate(1975, 12, 24)},
        {QStringLiteral("Pedro Souza"), QDate(1990, 1, 15)},
        {QStringLiteral("Ana Silveira"), QDate(2001, 7, 9)},
    };
    int code = 10;
    for (const auto& [name, date] : rows) {
        std::vector<Variant> values{Variant(qint64(code++)), Variant(name), Variant(date)};
        if (withTick)
            values.push_back(Variant());
        ds->AppendRecord(values);
    }
    ds->MergeChangeLog();
    ds->First();
    return ds;
}

QStringList names(TDataSet& ds)
{
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out << ds.FieldByName(QStringLiteral("NOME")).AsString();
    return out;
}


TEST(TFrmDialogSelect, SearchTextFiltersOverEveryField)
{
    struct Case {
        const char* typed;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"silv", {QStringLiteral("João da Silva"), QStringLiteral("Ana Silveira")}},
        {"joão", {QStringLiteral("João da Silva")}},
        {"d'á", {QStringLiteral("Maria d'Ávila")}},      // the quote is doubled in the filter
        {"13", {QStringLiteral("Ana Silveira")}},          // the code 13, through its text
        {"/1975", {QStringLiteral("Maria d'Ávila")}},      // a date, through its text
        {"   ", {QStringLiteral("João da Silva"), QStringLiteral("Maria d'Ávila"), QStringLiteral("Pedro Souza"),
                 QStringLiteral("Ana Silveira")}},
        {"xyz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto ds = pessoas();
        TFrmDialogSelect form;
        form.setDataSet(ds.get());
        form.show();
        typeText(form.edtPesquisa, QString::fromUtf8(c.typed));
        EXPECT_EQ(form.edtPesquisa->text(), QString::fromUtf8(c.typed).toUpper()) << "upper case only";
        pressKey(form.edtPesquisa, Qt::Key_Return);
        EXPECT_EQ(names(*ds), c.expected);
        EXPECT_EQ(ds->Filtered(), !QString::fromUtf8(c.typed).trimmed().isEmpty());
    }
}

TEST(TFrmDialogSelect, FilterTextNamesEveryField)
{
    auto ds = pessoas();
    TFrmDialogSelect form;
    form.setDataSet(ds.get());
    form.edtPesquisa->setText(QStringLiteral("O'B"));
    form.btnAplicarFiltro->click();
    EXPECT_EQ(ds->Filter(), QStringLiteral(" (upper(CODIGO) like '%O''B%') or (upper(NOME) like '%O''B%') or "
                                           "(upper(NASCIMENTO) like '%O''B%')"));
}

TEST(TFrmDialogSelect, FooterButtonsMoveThroughTheRecords)
{
    auto ds = pessoas();
    TFrmDialogSelect form;
    form.setDataSet(ds.get());
    whenModal<TFrmDialogSelect>([&](TFrmDialogSelect* f) {
        struct Step {
            QToolButton* button;
            int recNo;
        };
        for (const Step& s : {Step{f->btnUltimo, 4}, Step{f->btnAnterior, 3}, Step{f->btnPrimeiro, 1},
                              Step{f->btnProximo, 2}}) {
            SCOPED_TRACE(s.recNo);
            s.button->click();
            EXPECT_EQ(ds->RecNo(), s.recNo);
            EXPECT_EQ(f->DBGridVisualizar->currentIndex().row(), s.recNo - 1);
        }
        EXPECT_EQ(f->lblRegistro->text(), QStringLiteral("Registro 2 de 4"));
        f->reject();
    });
    form.Execute();
}

TEST(TDialogSelect, ConfirmGivesTheChosenRecord)
{
    auto ds = pessoas();
    IDialogSelectRef dialog = TDialogs::Select();
    dialog->SetDataSet(ds.get()).AddColumn(QStringLiteral("CODIGO"), QStringLiteral("Código")).AddColumn(
        QStringLiteral("NOME"), QStringLiteral("Nome"),
        [](const TField&, const Variant& v, QString& text) { text = v.toString().toUpper(); }, 300);
    whenModal<TFrmDialogSelect>([](TFrmDialogSelect* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Pessoas"));
        EXPECT_EQ(form->DBGridVisualizar->model()->columnCount(), 2);
        EXPECT_EQ(form->DBGridVisualizar->model()->index(0, 1).data().toString(), QStringLiteral("JOÃO DA SILVA"));
        typeText(form->edtPesquisa, QStringLiteral("silv"));
        pressKey(form->edtPesquisa, Qt::Key_Return);
        ASSERT_EQ(form->DBGridVisualizar->model()->rowCount(), 2);
        form->DBGridVisualizar->setCurrentIndex(form->DBGridVisualizar->model()->index(1, 0));
        pressKey(form->DBGridVisualizar, Qt::Key_F2);
    });
    ASSERT_TRUE(dialog->Show(QStringLiteral("Pessoas"), true));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana Silveira"));
    EXPECT_FALSE(ds->Filtered()) << "closing takes the filter off";
}

TEST(TDialogSelect, DoubleClickConfirmsAndF4Cancels)
{
    auto ds = pessoas();
    auto dialog = TDialogSelect::New();
    dialog->SetDataSet(ds.get());
    whenModal<TFrmDialogSelect>([](TFrmDialogSelect* form) {
        QTableView* grid = form->DBGridVisualizar;
        emit grid->doubleClicked(grid->model()->index(2, 0));
    });
    EXPECT_TRUE(dialog->Show(QStringLiteral("Pesquisa"), false));

    whenModal<TFrmDialogSelect>([](TFrmDialogSelect* form) { pressKey(form->edtPesquisa, Qt::Key_F4); });
    EXPECT_FALSE(dialog->Show(QStringLiteral("Pesquisa"), false));
}

TEST(TDialogSelect, EmptyDataSetCannotBeConfirmed)
{
    auto ds = pessoas();
    ds->EmptyDataSet();
    auto dialog = TDialogSelect::New();
    dialog->SetDataSet(ds.get());
    bool stillOpen = false;
    whenModal<TFrmDialogSelect>([&](TFrmDialogSelect* form) {
        EXPECT_FALSE(form->btnConfirmarPesquisa->isVisible());
        pressKey(form->DBGridVisualizar, Qt::Key_F2);
        stillOpen = form->isVisible();
        form->btnCancelarPesquisa->click();
    });
    EXPECT_FALSE(dialog->Show(QStringLiteral("Pesquisa"), false));
    EXPECT_TRUE(stillOpen) << "F2 does nothing without a record";
}

TEST(TDialogSelect, NoDataSetIsAnError)
{
    auto dialog = TDialogSelect::New();
    try {
        dialog->Show(QStringLiteral("Pesquisa"), false);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("DataSet not assigned!"));
    }
}

TEST(TDialogSelect, MultiSelectTicksSeveralRecords)
{
    auto ds = pessoas(true);
    auto dialog = TDialogSelect::New();
    dialog->SetDataSet(ds.get())
        .SetMultiSelect(true)
        .SetMultiSelectField(&ds->FieldByName(QStringLiteral("MARCADO")))
        .AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
    whenModal<TFrmDialogSelect>([&](TFrmDialogSelect* form) {
        QAbstractItemModel* model = form->DBGridVisualizar->model();
        ASSERT_EQ(model->columnCount(), 2);
        EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("..."));
        EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsUserCheckable);
        EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable) << "the other columns stay read-only";
        EXPECT_EQ(model->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked) << "a null is unticked";
        model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        EXPECT_EQ(ds->State(), TDataSetState::dsBrowse) << "a tick is posted at once";
        model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
        // A tick still in edit when the window closes.
        ds->setRecNo(4);
        ds->Edit();
        ds->FieldByName(QStringLiteral("MARCADO")).setAsBoolean(true);
        form->btnConfirmarPesquisa->click();
    });
    ASSERT_TRUE(dialog->Show(QStringLiteral("Pessoas"), false));
    EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
    QStringList ticked;
    for (ds->First(); !ds->Eof(); ds->Next())
        if (ds->FieldByName(QStringLiteral("MARCADO")).AsBoolean())
            ticked << ds->FieldByName(QStringLiteral("NOME")).AsString();
    EXPECT_EQ(ticked, (QStringList{QStringLiteral("João da Silva"), QStringLiteral("Pedro Souza"),
                                   QStringLiteral("Ana Silveira")}));
}

} // namespace TDialogSelectTest_
