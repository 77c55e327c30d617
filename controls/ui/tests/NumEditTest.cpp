#include "controls/TDataSource.h"
#include "controls/ui/TEvDBNumEdit.h"
#include "controls/ui/TEvNumEdit.h"
#include "controls/ui/TFrmDBNumEdCalc.h"
#include "controls/ui/TFrmNumEdCalc.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace NumEditTest_ {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Types each character as its own key event (accented letters included).
void digita(QWidget* w, const QString& texto)
{
    for (QChar c : texto) {
        const int tecla = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

void clica(const TFrmNumEdCalc* calc, const char* botoes)
{
    for (const QString& nome : u(botoes).split(QLatin1Char(' '))) {
        QPushButton* b = calc->ButtonNamed(nome);
        ASSERT_NE(b, nullptr) << nome.toStdString();
        b->click();
    }
}

template <class Edit>
class NumWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        janela.resize(300, 120);
        edit->setGeometry(10, 10, 140, 22);
        outro->setGeometry(10, 60, 120, 22);
        janela.show();
        QApplication::setActiveWindow(&janela);
        outro->setFocus(Qt::OtherFocusReason);
    }

    void entra() { edit->setFocus(Qt::TabFocusReason); }
    void sai() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QWidget janela;
    Edit* edit = new Edit(&janela);
    QLineEdit* outro = new QLineEdit(&janela);
};

using PlainNum = NumWindow<TEvNumEdit>;


TEST_F(PlainNum, TypedNumberIsFixedWhileFocusedAndSeparatedAfter)
{
    int saidas = 0;
    edit->OnExit = [&](QObject*) { ++saidas; };
    EXPECT_EQ(edit->PaintedText(), u("0,00"));
    entra();
    EXPECT_EQ(edit->selectedText(), u("0,00"));
    digita(edit, u("4567,5"));
    EXPECT_EQ(edit->text(), u("4567,5"));
    EXPECT_DOUBLE_EQ(edit->Value(), 4567.5);
    sai();
    EXPECT_EQ(QApplication::focusWidget(), outro);
    EXPECT_EQ(edit->text(), u("4567,50"));
    EXPECT_EQ(edit->PaintedText(), u("4.567,50"));
    EXPECT_TRUE(edit->isModified());
    EXPECT_EQ(saidas, 1);
    edit->setShowSeparator(false);
    EXPECT_EQ(edit->PaintedText(), u("4567,50"));

    // Entering and leaving without a change is no modification.
    entra();
    sai();
    EXPECT_FALSE(edit->isModified());
}

TEST_F(PlainNum, OnlyNumberKeysGetIn)
{
    entra();
    digita(edit, u("1é2ç,a5ã"));
    EXPECT_EQ(edit->text(), u("12,5"));
    digita(edit, u("99"));
    EXPECT_EQ(edit->text(), u("12,59"));  // the third decimal is refused
    digita(edit, u("-"));
    EXPECT_EQ(edit->text(), u("-12,59"));
    edit->setCursorPosition(0);
    digita(edit, u("7"));
    EXPECT_EQ(edit->text(), u("-12,59"));
    edit->setCursorPosition(3);
    digita(edit, u("."));
    EXPECT_EQ(edit->cursorPosition(), 4);  // behind the existing separator
    sai();
    EXPECT_DOUBLE_EQ(edit->Value(), -12.59);
}

TEST_F(PlainNum, ANarrowEditTakesNoMoreThanItShows)
{
    edit->resize(40, 22);
    entra();
    digita(edit, u("123456789012"));
    EXPECT_GT(edit->text().size(), 0);
    EXPECT_LT(edit->text().size(), 12);
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width());
}

TEST_F(PlainNum, WithoutDecimals)
{
    edit->setDecimals(0);
    EXPECT_EQ(edit->text(), u("0"));
    entra();
    digita(edit, u("12,5"));
    EXPECT_EQ(edit->text(), u("125"));
    sai();
    EXPECT_EQ(edit->PaintedText(), u("125"));
    edit->setValue(1234567);
    EXPECT_EQ(edit->PaintedText(), u("1.234.567"));
}

TEST_F(PlainNum, OutOfRangeKeepsTheFocus)
{
    std::vector<QObject*> foraDaFaixa;
    edit->OnOutOfRange = [&](QObject* s) { foraDaFaixa.push_back(s); };
    edit->setMinValue(1);
    edit->setMaxValue(10);
    entra();
    digita(edit, u("11"));
    sai();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(foraDaFaixa, std::vector<QObject*>{edit});
    EXPECT_EQ(edit->selectedText(), u("11,00"));
    digita(edit, u("10"));
    sai();
    EXPECT_EQ(QApplication::focusWidget(), outro);
    EXPECT_DOUBLE_EQ(edit->Value(), 10);
}

TEST_F(PlainNum, PasteReadsTheNumber)
{
    struct Caso {
        const char* colado;
        const char* texto;
    };
    const std::vector<Caso> casos = {
        {"R$ 4.567,89", "4567,89"},
        {"-5", "-5"},
        {"abc", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.colado);
        QGuiApplication::clipboard()->setText(u(c.colado));
        entra();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), u(c.texto));
    }
    edit->setReadOnly(true);
    QGuiApplication::clipboard()->setText(u("99"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), u("0"));
}

TEST_F(PlainNum, CalculatorComputesFromTheValue)
{
    edit->setValue(100);
    entra();
    bool aberta = false;
    QTimer::singleShot(0, [&] {
        TFrmNumEdCalc* calc = TFrmNumEdCalc::Instance();
        aberta = calc->isVisible();
        EXPECT_EQ(calc->windowTitle(), u("Calculadora"));
        EXPECT_EQ(calc->DisplayText(), u("100"));
        clica(calc, "BtnAdd Btn5 BtnRes");
        EXPECT_EQ(calc->DisplayText(), u("105"));
        // Keys work too: "*2" and Enter.
        QTest::keyClicks(calc, QStringLiteral("*2"));
        QTest::keyClick(calc, Qt::Key_Return);
        EXPECT_EQ(calc->DisplayText(), u("210"));
        clica(calc, "BtnOK");
    });
    edit->ShowCalculator();
    EXPECT_TRUE(aberta);
    EXPECT_FALSE(TFrmNumEdCalc::Instance()->isVisible());
    EXPECT_EQ(edit->text(), u("210"));
    QApplication::setActiveWindow(&janela);
    sai();
    EXPECT_EQ(edit->text(), u("210,00"));
    EXPECT_DOUBLE_EQ(edit->Value(), 210);
}

TEST_F(PlainNum, CalculatorErrorAndCancelLeaveTheEdit)
{
    edit->setValue(7);
    for (const char* botoes : {"Btn1 Btn0 Btn0 BtnDiv Btn0 BtnRes BtnOK", "Btn9 BtnCancel"}) {
        SCOPED_TRACE(botoes);
        QTimer::singleShot(0, [&] { clica(TFrmNumEdCalc::Instance(), botoes); });
        edit->ShowCalculator();
        EXPECT_EQ(edit->text(), u("7,00"));
    }
}


// The data-aware edit on the VALOR field (two decimals) of a one-record dataset.
class DBNum : public NumWindow<TEvDBNumEdit> {
protected:
    void SetUp() override
    {
        NumWindow::SetUp();
        cds.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
        cds.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftBCD, 2);
        cds.CreateDataSet();
        cds.AppendRecord({Variant(qint64(1)), Variant(*Decimal::parse(u"4567.5"))});
        cds.AppendRecord({Variant(qint64(2)), Variant()});
        cds.MergeChangeLog();
        cds.First();
        fonte.setDataSet(&cds);
        edit->setDataSource(&fonte);
        edit->setDataField(QStringLiteral("VALOR"));
    }

    QString valor() const { return cds.FieldByName(QStringLiteral("VALOR")).AsString(); }

    TClientDataSet cds;
    TDataSource fonte;
};


TEST_F(DBNum, ShowsTheFieldSeparatedAndFixedWhileFocused)
{
    EXPECT_EQ(edit->text(), u("4.567,50"));
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(edit->isReadOnly());
    entra();
    EXPECT_EQ(edit->text(), u("4567,50"));
    sai();
    EXPECT_EQ(edit->text(), u("4.567,50"));
    cds.Next();
    EXPECT_EQ(edit->text(), u("0,00"));  // null reads as 0
    edit->setDecimals(3);
    EXPECT_EQ(edit->text(), u("0,000"));
}

TEST_F(DBNum, TypingEditsTheRecordAndLeavingWritesTheField)
{
    entra();
    digita(edit, u("-"));
    EXPECT_EQ(cds.State(), TDataSetState::dsEdit);
    EXPECT_EQ(edit->text(), u("-"));
    digita(edit, u("1é2ç3,456"));
    EXPECT_EQ(edit->text(), u("-123,45"));
    sai();
    EXPECT_EQ(QApplication::focusWidget(), outro);
    EXPECT_EQ(valor(), u("-123,45"));
    EXPECT_EQ(edit->text(), u("-123,45"));
    cds.Post();
    EXPECT_EQ(valor(), u("-123,45"));
}

TEST_F(DBNum, TheSignKeyPutsTheRecordIntoEditMode)
{
    entra();
    edit->setCursorPosition(2);
    digita(edit, u("-"));
    EXPECT_EQ(cds.State(), TDataSetState::dsEdit);
    EXPECT_EQ(edit->text(), u("-4567,50"));
    sai();
    EXPECT_EQ(valor(), u("-4567,5"));
}

TEST_F(DBNum, LargeAmountsKeepEveryDigit)
{
    edit->resize(400, 22);
    entra();
    digita(edit, u("12345678901234567,89"));
    sai();
    EXPECT_EQ(valor(), u("12345678901234567,89"));
}

TEST_F(DBNum, EscAndAutoEdit)
{
    entra();
    digita(edit, u("9"));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), u("4567,50"));
    EXPECT_EQ(edit->selectedText(), u("4567,50"));
    sai();
    EXPECT_EQ(valor(), u("4567,5"));
    cds.Cancel();

    fonte.setAutoEdit(false);
    entra();
    digita(edit, u("9"));
    EXPECT_EQ(cds.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(edit->text(), u("4567,50"));
    edit->ShowCalculator();
    EXPECT_FALSE(TFrmDBNumEdCalc::Instance()->isVisible());
}

TEST_F(DBNum, OutOfRangeIsNotWritten)
{
    int foraDaFaixa = 0;
    edit->OnOutOfRange = [&](QObject*) { ++foraDaFaixa; };
    edit->setMinValue(1);
    edit->setMaxValue(10);
    entra();
    digita(edit, u("11"));
    sai();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(valor(), u("4567,5"));
    // Posting from elsewhere stops silently as well.
    EXPECT_THROW(cds.Post(), EAbort);
    EXPECT_EQ(foraDaFaixa, 2);
    digita(edit, u("5"));
    cds.Post();
    EXPECT_EQ(valor(), u("5"));
}

TEST_F(DBNum, PasteGoesIntoTheRecord)
{
    QGuiApplication::clipboard()->setText(u("R$ 1.234,56"));
    entra();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cds.State(), TDataSetState::dsEdit);
    EXPECT_EQ(edit->text(), u("1234,56"));
    sai();
    EXPECT_EQ(valor(), u("1234,56"));
}

TEST_F(DBNum, CalculatorPutsItsResultIntoTheRecord)
{
    edit->setAutoHideCalculator(false);
    entra();
    edit->ShowCalculator();
    TFrmDBNumEdCalc* calc = TFrmDBNumEdCalc::Instance();
    ASSERT_TRUE(calc->isVisible());  // it does not wait
    EXPECT_EQ(calc->DisplayText(), u("4567,5"));
    clica(calc, "BtnSub Btn5 Btn6 Btn7 BtnSep Btn5 BtnRes");
    EXPECT_EQ(calc->DisplayText(), u("4000"));
    QTest::keyClick(calc, Qt::Key_O);
    EXPECT_FALSE(calc->isVisible());
    EXPECT_EQ(cds.State(), TDataSetState::dsEdit);
    EXPECT_EQ(edit->text(), u("4000"));
    QApplication::setActiveWindow(&janela);
    edit->setFocus(Qt::OtherFocusReason);
    sai();
    EXPECT_EQ(valor(), u("4000"));
}

} // namespace NumEditTest_
