#include "controls/ui/TEvDateEdit.h"

#include "controls/ui/TFrmDateEdCal.h"
#include "platform/ui/IDialogService.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

TEvDateEdit::TEvDateEdit(QWidget* parent) : TEvButtonEdit(new TEvBtnDateEdit, TEvEdit::CalendarGlyph(), parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { textoMudou(); });
}

void TEvDateEdit::setBaseChar(QChar v)
{
    if (v.isNull() || v == m_rules.BaseChar)
        return;
    m_rules.BaseChar = v;
    ApplyDateMask();
    UpdateDateText();
    update();
}

void TEvDateEdit::setCentury(bool v)
{
    if (v == m_rules.Century)
        return;
    m_rules.Century = v;
    ApplyDateMask();
    UpdateDateText();
    update();
}

QString TEvDateEdit::DateText() const
{
    return m_rules.FormatEditDate(m_date);
}

void TEvDateEdit::setDateText(const QString& v)
{
    m_date = m_rules.ValueOfText(v);
    UpdateDateText();
}

void TEvDateEdit::setDateValue(double v)
{
    m_date = v;
    UpdateDateText();
}

void TEvDateEdit::ShowCalendar()
{
    TFrmDateEdCal::Instance()->Open(this);
}

QString TEvDateEdit::PaintedText() const
{
    return m_date == EmptyDate ? QString() : text();
}

void TEvDateEdit::textoMudou()
{
    if (m_settingMask)
        return;
    // The value follows what is typed; a text the edit writes itself comes
    // from the value (with two-digit years it could not give it back).
    if (!m_writing)
        m_date = m_rules.ValueOfText(text());
    if (OnChange)
        OnChange(this);
}

void TEvDateEdit::ApplyDateMask()
{
    const bool antes = m_writing;
    m_writing = true;
    clear();
    setInputMask(m_rules.DateEditMask());
    if (m_date != EmptyDate)
        setText(m_rules.FormatEditDate(m_date));
    m_writing = antes;
}

void TEvDateEdit::UpdateDateText()
{
    m_writing = true;
    if (m_date == EmptyDate) {
        setInputMask(QString());
        setText(QString());
    } else {
        if (m_focused && inputMask().isEmpty())
            setInputMask(m_rules.DateEditMask());
        setText(m_rules.FormatEditDate(m_date));
    }
    m_writing = false;
    if (hasFocus())
        selectAll();
    update();
}

void TEvDateEdit::DateError(const QString& problem)
{
    if (OnDateError)
        OnDateError(this);
    else if (!problem.isEmpty())
        DialogService().MessageDlg(problem, mtError, {mbOK}, std::nullopt, this);
    else
        QApplication::beep();
}

void TEvDateEdit::focusInEvent(QFocusEvent* event)
{
    if (!TakeEntry()) {
        QLineEdit::focusInEvent(event);
        return;
    }
    m_settingMask = true;
    if (!m_focused)
        ApplyDateMask();
    QLineEdit::focusInEvent(event);
    selectAll();
    m_focused = true;
    update();
    m_settingMask = false;
}

void TEvDateEdit::focusOutEvent(QFocusEvent* event)
{
    if (!TakeExit(event)) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    const TEvDateRules::ExitCheck r = m_rules.CheckExitText(text(), m_assumeDefault);
    if (!r.accepted) {
        DateError(r.problem);
        RefuseExit();
        return;
    }
    if (r.text != text()) {
        m_writing = true;
        setText(r.text);
        m_writing = false;
        m_date = m_rules.ValueOfText(r.text);
    }
    m_focused = false;
    update();
    QLineEdit::focusOutEvent(event);
    NotifyExit();
}

void TEvDateEdit::keyPressEvent(QKeyEvent* event)
{
    if (HandleCommonKey(event))
        return;
    if (TEvDateRules::RefusesKey(event)) {
        QApplication::beep();
        return;
    }
    if (event->text() == QLatin1String(".")) {
        QKeyEvent barra(QEvent::KeyPress, Qt::Key_Slash, event->modifiers(), QStringLiteral("/"));
        QLineEdit::keyPressEvent(&barra);
        return;
    }
    QLineEdit::keyPressEvent(event);
}
