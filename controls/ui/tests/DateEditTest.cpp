#include "controls/TDataSource.h"
#include "controls/ui/TEvButtonEdit.h"
#include "controls/ui/TEvDBDateEdit.h"
#include "controls/ui/TEvDateEdit.h"
#include "controls/ui/TFrmDBDateEdCal.h"
#include "controls/ui/TFrmDateEdCal.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace DateEditTest_ {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Types each character as its own key event (accented letters included).
void digita(QWidget* w, const QString& texto)
{
    for (QChar c : texto) {
        int tecla = c.toUpper().unicode();
        if (c == QLatin1Char('/'))
            tecla = Qt::Key_Slash;
        QKeyEvent press(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

double dia(int a, int m, int d)
{
    return DateToValue(QDate(a, m, d));
}

// A window with a date edit and a plain edit to move to; today is fixed.
template <class Edit>
class DateWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        hoje(QDate(2025, 6, 15));
        janela.resize(300, 120);
        edit->setGeometry(10, 10, 120, 22);
        outro->setGeometry(10, 60, 120, 22);
        janela.show();
        QApplication::setActiveWindow(&janela);
        outro->setFocus(Qt::OtherFocusReason);
    }
    void TearDown() override { TEvDateRules::SetClock({}); }

    static void hoje(const QDate& d) { TEvDateRules::SetClock([d] { return d; }); }
    void entra() { edit->setFocus(Qt::TabFocusReason); }
    void sai() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QWidget janela;
    Edit* edit = new Edit(&janela);
    QLineEdit* outro = new QLineEdit(&janela);
};

using PlainDate = DateWindow<TEvDateEdit>;


TEST(DateEditLayout, PopUpOpensWhereItFits)
{
    struct Caso {
        QPoint origem;
        QPoint esperado;
    };
    const QSize edit(120, 22), form(179, 131), tela(800, 600);
    const std::vector<Caso> casos = {
        {{100, 100}, {98, 119}},
        {{700, 100}, {700 + 120 - 179 - 2, 119}},  // right edge: to the left
        {{100, 500}, {98, 500 - 131 - 2}},         // bottom edge: above
        {{621, 469}, {619, 488}},                  // exactly fits
        {{622, 470}, {622 + 120 - 179 - 2, 470 - 131 - 2}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.origem.x()).arg(c.origem.y()).toStdString());
        EXPECT_EQ(TEvEdit::PopupPosition(c.origem, edit, form, tela, 179, 131), c.esperado);
    }
}

TEST(DateEditLayout, GlyphImages)
{
    EXPECT_EQ(TEvEdit::GlyphImageCount(QSize(26, 13)), 2);
    EXPECT_EQ(TEvEdit::GlyphImageCount(QSize(52, 13)), 4);
    EXPECT_EQ(TEvEdit::GlyphImageCount(QSize(65, 13)), 1);  // five images are too many
    EXPECT_EQ(TEvEdit::GlyphImageCount(QSize(20, 13)), 1);
    EXPECT_EQ(TEvEdit::GlyphImageCount(QSize(13, 13)), 1);
    TEvDateEdit e;
    e.setGlyph(QPixmap(40, 20));
    EXPECT_EQ(e.Glyph().size(), QSize(40, 20));
    e.setGlyph(QPixmap());
    EXPECT_EQ(e.Glyph().size(), QSize(26, 13));
}

TEST_F(PlainDate, PartialDateIsCompletedOnLeaving)
{
    int saidas = 0;
    edit->OnExit = [&](QObject* s) {
        EXPECT_EQ(s, edit);
        ++saidas;
    };
    EXPECT_TRUE(edit->DateEmpty());
    EXPECT_EQ(edit->PaintedText(), QString());
    entra();
    EXPECT_EQ(edit->inputMask(), u("99/99/9999;_"));
    digita(edit, u("1/5"));
    EXPECT_EQ(edit->displayText(), u("1_/5_/____"));
    sai();
    EXPECT_EQ(QApplication::focusWidget(), outro);
    EXPECT_EQ(edit->text(), u("01/05/2025"));
    EXPECT_EQ(edit->DateValue(), dia(2025, 5, 1));
    EXPECT_EQ(edit->DateText(), u("01/05/2025"));
    EXPECT_EQ(edit->PaintedText(), u("01/05/2025"));
    EXPECT_EQ(saidas, 1);
}

TEST_F(PlainDate, TypingSetsTheValueAndRefusesOtherCharacters)
{
    int mudancas = 0;
    edit->OnChange = [&](QObject*) { ++mudancas; };
    entra();
    EXPECT_EQ(mudancas, 0);  // setting the mask on entry is no change
    digita(edit, u("3é.4ç.2024"));
    EXPECT_EQ(edit->displayText(), u("3_/4_/2024"));
    EXPECT_EQ(edit->DateValue(), dia(2024, 4, 3));
    EXPECT_GT(mudancas, 0);
    sai();
    EXPECT_EQ(edit->text(), u("03/04/2024"));
}

TEST_F(PlainDate, WithoutAssumeDefaultAnImpossibleDateKeepsTheFocus)
{
    std::vector<QObject*> erros;
    edit->OnDateError = [&](QObject* s) { erros.push_back(s); };
    edit->setAssumeDefault(false);
    for (const char* texto : {"31/02/2024", "1/5"}) {
        SCOPED_TRACE(texto);
        entra();
        edit->selectAll();
        digita(edit, u(texto));
        const QString digitado = edit->displayText();
        sai();
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->displayText(), digitado);
        EXPECT_EQ(edit->selectedText(), edit->displayText());
    }
    EXPECT_EQ(erros.size(), 2u);

    edit->setAssumeDefault(true);
    sai();
    EXPECT_EQ(QApplication::focusWidget(), outro);
    EXPECT_EQ(edit->text(), u("01/05/2025"));
}

TEST_F(PlainDate, AssumeDefaultLimitsTheDayAndTheMonth)
{
    struct Caso {
        const char* digitado;
        const char* resultado;
    };
    const std::vector<Caso> casos = {
        {"31/02/2024", "29/02/2024"},
        {"31/02/2023", "28/02/2023"},
        {"10/13/2024", "10/12/2024"},
        {"5/3/24", "05/03/2024"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        entra();
        edit->selectAll();
        digita(edit, u(c.digitado));
        sai();
        EXPECT_EQ(edit->text(), u(c.resultado));
    }
}

TEST_F(PlainDate, MissingDayThatTheMonthLacksIsRefusedWithAMessage)
{
    hoje(QDate(2025, 1, 31));
    entra();
    digita(edit, u("/04/2025"));
    EXPECT_EQ(edit->displayText(), u("__/04/2025"));
    sai();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->displayText(), u("__/04/2025"));
    const auto chamadas = dialogos.Calls();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].text, u("Informe o dia da data: 04/2025 não tem dia 31."));
    EXPECT_EQ(chamadas[0].type, mtError);
    // With the day the date goes.
    edit->setCursorPosition(0);
    digita(edit, u("30"));
    sai();
    EXPECT_EQ(QApplication::focusWidget(), outro);
    EXPECT_EQ(edit->DateValue(), dia(2025, 4, 30));
}

TEST_F(PlainDate, EmptyDates)
{
    edit->setDateText(u("00/00/0000"));
    EXPECT_TRUE(edit->DateEmpty());
    EXPECT_EQ(edit->DateText(), u("00/00/0000"));
    EXPECT_EQ(edit->text(), QString());
    EXPECT_TRUE(edit->inputMask().isEmpty());

    edit->setDateValue(dia(2024, 3, 5));
    EXPECT_EQ(edit->text(), u("05/03/2024"));
    entra();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_TRUE(edit->DateEmpty());
    sai();
    EXPECT_EQ(QApplication::focusWidget(), outro);
    EXPECT_TRUE(edit->DateEmpty());
    EXPECT_EQ(edit->DateText(), u("00/00/0000"));
    EXPECT_EQ(edit->PaintedText(), QString());

    edit->setDateText(u("31/02/2024"));  // no date: empty
    EXPECT_TRUE(edit->DateEmpty());
}

TEST_F(PlainDate, TwoDigitYears)
{
    edit->setCentury(false);
    edit->setOverCentury(50);
    struct Caso {
        const char* digitado;
        double valor;
    };
    const std::vector<Caso> casos = {
        {"10/10/75", dia(1975, 10, 10)},
        {"10/10/30", dia(2030, 10, 10)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        entra();
        EXPECT_EQ(edit->inputMask(), u("99/99/99;_"));
        edit->selectAll();
        digita(edit, u(c.digitado));
        sai();
        EXPECT_EQ(edit->text(), u(c.digitado));
        EXPECT_EQ(edit->DateValue(), c.valor);
    }
    // A value set by the program survives entering and leaving.
    edit->setOverCentury(0);
    edit->setDateValue(dia(1975, 10, 10));
    entra();
    sai();
    EXPECT_EQ(edit->text(), u("10/10/75"));
    EXPECT_EQ(edit->DateValue(), dia(1975, 10, 10));
}

TEST_F(PlainDate, TheCKeyClicksTheButton)
{
    int cliques = 0;
    edit->OnBtnClick = [&](QObject* s) {
        EXPECT_EQ(s, edit);
        ++cliques;
    };
    entra();
    digita(edit, u("1c"));
    EXPECT_EQ(cliques, 1);
    edit->setEnabledBtn(false);
    digita(edit, u("C"));
    EXPECT_EQ(cliques, 1);
    edit->setShowButton(true);
    edit->setEnabledBtn(true);
    QTest::mouseClick(edit->Button(), Qt::LeftButton);
    EXPECT_EQ(cliques, 2);
}

TEST_F(PlainDate, CalendarPicksADay)
{
    edit->setDateValue(dia(2024, 3, 31));
    entra();
    bool aberto = false;
    QTimer::singleShot(0, [&] {
        TFrmDateEdCal* cal = TFrmDateEdCal::Instance();
        aberto = cal->isVisible();
        EXPECT_EQ(cal->ActiveDate(), QDate(2024, 3, 31));
        EXPECT_EQ(cal->Caption(), u("Março/2024"));
        EXPECT_EQ(cal->CellDate(0, 0), QDate(2024, 2, 25));  // the Sunday before the first
        EXPECT_EQ(cal->StrGrid->item(0, 0)->text(), u("25"));
        cal->StepMonth(-1, Qt::NoModifier);
        EXPECT_EQ(cal->ActiveDate(), QDate(2024, 2, 29));
        cal->StepMonth(+1, Qt::ShiftModifier);
        EXPECT_EQ(cal->ActiveDate(), QDate(2025, 2, 28));
        cal->StepMonth(-1, Qt::ControlModifier);
        EXPECT_EQ(cal->ActiveDate(), QDate(2015, 2, 28));
        EXPECT_EQ(cal->Caption(), u("Fevereiro/2015"));
        // A click on a day of the next month turns the page.
        QTest::mouseClick(cal->StrGrid->viewport(), Qt::LeftButton, {},
                          cal->StrGrid->visualItemRect(cal->StrGrid->item(5, 6)).center());
        EXPECT_EQ(cal->ActiveDate(), QDate(2015, 3, 14));
        EXPECT_EQ(cal->Caption(), u("Março/2015"));
        QTest::keyClick(cal->StrGrid, Qt::Key_Return);
    });
    edit->ShowCalendar();
    EXPECT_TRUE(aberto);
    EXPECT_FALSE(TFrmDateEdCal::Instance()->isVisible());
    EXPECT_EQ(edit->DateValue(), dia(2015, 3, 14));
    EXPECT_EQ(edit->displayText(), u("14/03/2015"));
    EXPECT_EQ(janela.focusWidget(), edit);
    QApplication::setActiveWindow(&janela);
    sai();
    EXPECT_EQ(edit->DateValue(), dia(2015, 3, 14));
}

TEST_F(PlainDate, CalendarOfAnEmptyEditShowsTodayAndEscLeavesTheEditAlone)
{
    entra();
    QTimer::singleShot(0, [&] {
        TFrmDateEdCal* cal = TFrmDateEdCal::Instance();
        EXPECT_EQ(cal->ActiveDate(), QDate(2025, 6, 15));
        QTest::keyClick(cal->StrGrid, Qt::Key_Escape);
    });
    digita(edit, u("c"));
    EXPECT_FALSE(TFrmDateEdCal::Instance()->isVisible());
    EXPECT_TRUE(edit->DateEmpty());
    // Other characters are refused without touching the text.
    QApplication::setActiveWindow(&janela);
    edit->setDateValue(dia(2024, 3, 5));
    edit->selectAll();
    digita(edit, u("xé "));
    EXPECT_EQ(edit->DateValue(), dia(2024, 3, 5));
}


// The data-aware edit on the DATA field of a one-record dataset.
class DBDate : public DateWindow<TEvDBDateEdit> {
protected:
    void SetUp() override
    {
        DateWindow::SetUp();
        cds.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
        cds.FieldDefs().Add(QStringLiteral("DATA"), TFieldType::ftDate);
        cds.CreateDataSet();
        cds.AppendRecord({Variant(qint64(1)), Variant(QDate(2024, 3, 5))});
        cds.AppendRecord({Variant(qint64(2)), Variant()});
        cds.MergeChangeLog();
        cds.First();
        fonte.setDataSet(&cds);
        edit->setDataSource(&fonte);
        edit->setDataField(QStringLiteral("DATA"));
    }

    QDate campo() const { return cds.FieldByName(QStringLiteral("DATA")).AsDate(); }

    TClientDataSet cds;
    TDataSource fonte;
};


TEST_F(DBDate, ShowsTheFieldAndFollowsTheRecord)
{
    EXPECT_EQ(edit->text(), u("05/03/2024"));
    EXPECT_EQ(edit->DateValue(), dia(2024, 3, 5));
    EXPECT_TRUE(edit->isReadOnly());
    cds.Next();
    EXPECT_TRUE(edit->DateEmpty());
    EXPECT_EQ(edit->PaintedText(), QString());
    // A value set by the program shows at once.
    cds.Edit();
    cds.FieldByName(QStringLiteral("DATA")).setAsDate(QDate(2023, 12, 1));
    EXPECT_EQ(edit->text(), u("01/12/2023"));
    EXPECT_FALSE(edit->isReadOnly());
    cds.Cancel();
    EXPECT_TRUE(edit->isReadOnly());
    cds.Close();
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(edit->Field(), nullptr);
}

TEST_F(DBDate, TypingEditsTheRecordAndLeavingWritesTheField)
{
    entra();
    EXPECT_EQ(cds.State(), TDataSetState::dsBrowse);
    digita(edit, u("1/5"));
    EXPECT_EQ(cds.State(), TDataSetState::dsEdit);
    sai();
    EXPECT_EQ(QApplication::focusWidget(), outro);
    EXPECT_EQ(campo(), QDate(2025, 5, 1));
    EXPECT_EQ(edit->text(), u("01/05/2025"));
    cds.Post();
    EXPECT_EQ(campo(), QDate(2025, 5, 1));
}

TEST_F(DBDate, AccentedAndOtherCharactersAreRefused)
{
    entra();
    digita(edit, u("çã"));
    EXPECT_EQ(edit->displayText(), u("05/03/2024"));
    digita(edit, u("2é/ç7/2021"));
    sai();
    EXPECT_EQ(campo(), QDate(2021, 7, 2));
}

TEST_F(DBDate, PostingWhileTheEditHoldsTheFocusWritesWhatWasTyped)
{
    entra();
    digita(edit, u("2/2/2022"));
    cds.Post();
    EXPECT_EQ(cds.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(campo(), QDate(2022, 2, 2));
    EXPECT_EQ(edit->displayText(), u("02/02/2022"));
}

TEST_F(DBDate, ARefusedDateStopsThePostSilently)
{
    hoje(QDate(2025, 1, 31));
    entra();
    digita(edit, u("/04/2025"));
    EXPECT_THROW(cds.Post(), EAbort);
    EXPECT_EQ(cds.State(), TDataSetState::dsEdit);
    EXPECT_EQ(campo(), QDate(2024, 3, 5));
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, u("Informe o dia da data: 04/2025 não tem dia 31."));
}

TEST_F(DBDate, EscBringsTheFieldBack)
{
    entra();
    edit->setCursorPosition(0);
    digita(edit, u("07"));
    EXPECT_EQ(edit->displayText(), u("07/03/2024"));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->displayText(), u("05/03/2024"));
    EXPECT_EQ(edit->selectedText(), edit->displayText());
    sai();
    EXPECT_EQ(campo(), QDate(2024, 3, 5));
}

TEST_F(DBDate, AClearedEditClearsTheField)
{
    entra();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    sai();
    EXPECT_EQ(QApplication::focusWidget(), outro);
    EXPECT_TRUE(cds.FieldByName(QStringLiteral("DATA")).IsNull());
    EXPECT_EQ(edit->PaintedText(), QString());
}

TEST_F(DBDate, WithoutAutoEditNothingCanBeTyped)
{
    fonte.setAutoEdit(false);
    entra();
    digita(edit, u("1/5"));
    EXPECT_EQ(cds.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(edit->displayText(), u("05/03/2024"));
    sai();
    EXPECT_EQ(QApplication::focusWidget(), outro);
    // The calendar does not open either.
    edit->ShowCalendar();
    EXPECT_FALSE(TFrmDBDateEdCal::Instance()->isVisible());
}

TEST_F(DBDate, AnErrorOfTheFieldKeepsTheFocus)
{
    cds.FieldByName(QStringLiteral("DATA")).OnValidate = [](TField& f) {
        if (f.AsDate().year() < 2000)
            throw EDatabaseError(QStringLiteral("Data anterior a 2000"));
    };
    entra();
    edit->selectAll();
    digita(edit, u("01/01/1999"));
    sai();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, u("Data anterior a 2000"));
    EXPECT_EQ(campo(), QDate(2024, 3, 5));
}

TEST_F(DBDate, WithoutAssumeDefaultAnInvalidDateIsRefused)
{
    int erros = 0;
    edit->OnDateError = [&](QObject*) { ++erros; };
    edit->setAssumeDefault(false);
    entra();
    edit->selectAll();
    digita(edit, u("31/02/2024"));
    sai();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(erros, 1);
    EXPECT_EQ(campo(), QDate(2024, 3, 5));
}

TEST_F(DBDate, CalendarPutsTheDayIntoTheRecord)
{
    entra();
    edit->ShowCalendar();
    TFrmDBDateEdCal* cal = TFrmDBDateEdCal::Instance();
    ASSERT_TRUE(cal->isVisible());  // it does not wait
    EXPECT_EQ(cal->ActiveDate(), QDate(2024, 3, 5));
    cal->setActiveDate(QDate(2024, 7, 10));
    QTest::keyClick(cal->StrGrid, Qt::Key_Enter);
    EXPECT_FALSE(cal->isVisible());
    EXPECT_EQ(cds.State(), TDataSetState::dsEdit);
    EXPECT_EQ(edit->displayText(), u("10/07/2024"));
    QApplication::setActiveWindow(&janela);
    edit->setFocus(Qt::OtherFocusReason);
    sai();
    EXPECT_EQ(campo(), QDate(2024, 7, 10));
}

TEST_F(DBDate, ARefusedEditIsShownAndNothingIsTyped)
{
    cds.BeforeEdit = [](TDataSet&) { throw EDatabaseError(QStringLiteral("Registro em uso por outro usuário")); };
    entra();
    digita(edit, u("1"));
    EXPECT_EQ(cds.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(edit->displayText(), u("05/03/2024"));
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, u("Registro em uso por outro usuário"));
}

} // namespace DateEditTest_
