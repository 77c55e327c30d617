#include "controls/ui/TEvDBDateEdit.h"

#include "controls/TDataSource.h"
#include "controls/ui/TFrmDBDateEdCal.h"
#include "platform/base/Exception.h"
#include "platform/dataset/FieldTypes.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/text/Format.h"
#include "platform/ui/IDialogService.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

TEvDBDateEdit::TEvDBDateEdit(QWidget* parent) : TEvButtonEdit(new TEvBtnDBDateEdit, TEvEdit::CalendarGlyph(), parent)
{
    QLineEdit::setReadOnly(true);
    m_link.OnDataChange = [this] { DataChange(); };
    m_link.OnEditingChange = [this] { EditingChange(); };
    m_link.OnUpdateData = [this] { UpdateData(); };
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_fromData && m_link.Editing())
            m_link.Modified();
    });
}

void TEvDBDateEdit::setBaseChar(QChar v)
{
    if (v.isNull() || v == m_rules.BaseChar)
        return;
    m_rules.BaseChar = v;
    DataChange();
}

void TEvDBDateEdit::setCentury(bool v)
{
    if (v == m_rules.Century)
        return;
    m_rules.Century = v;
    DataChange();
}

void TEvDBDateEdit::DataChange()
{
    const TField* f = m_link.Field();
    const bool antes = m_fromData;
    m_fromData = true;
    if (f) {
        const Qt::Alignment a = f->Alignment();
        if ((alignment() & Qt::AlignHorizontal_Mask) != a) {
            setText(QString());
            setAlignment(a | Qt::AlignVCenter);
        }
        if (inputMask() != m_rules.DateEditMask())
            setInputMask(m_rules.DateEditMask());
        QDate d;
        try {
            if (!f->Text().isEmpty())
                d = f->AsDate();
        } catch (const Exception&) {
            // A text field holding no date shows as empty.
        }
        setText(d.isValid() ? m_rules.FormatEditDate(DateToValue(d)) : QString());
    } else {
        setInputMask(QString());
        setText(QString());
    }
    m_fromData = antes;
    if (hasFocus() && !m_link.Editing())
        selectAll();
    update();
}

void TEvDBDateEdit::EditingChange()
{
    QLineEdit::setReadOnly(!m_link.Editing());
}

void TEvDBDateEdit::UpdateData()
{
    TField* f = m_link.Field();
    if (!f)
        return;
    const QString n = m_rules.NormalizeDateText(text());
    if (TEvDateRules::IsDateTextEmpty(n)) {
        f->setText(QString());
        return;
    }
    if (!m_assumeDefault && !TEvDateRules::IsDateTextValid(n)) {
        DateError(QString());
        throw EAbort();
    }
    QString problema;
    const std::optional<QDate> d = m_rules.CompleteDate(n, &problema);
    if (!d) {
        DateError(problema);
        throw EAbort();
    }
    // The field takes the whole date: a two-digit year shown in the edit
    // would be read back in another century.
    if (isStringType(f->DataType()))
        f->setText(Regional::FormatDateTime(QStringLiteral("dd/mm/yyyy"), *d));
    else
        f->setAsDate(*d);
}

void TEvDBDateEdit::SetFocused(bool v)
{
    if (v == m_focused)
        return;
    m_focused = v;
    update();
    m_link.Reset();
}

void TEvDBDateEdit::DateError(const QString& problem)
{
    if (OnDateError)
        OnDateError(this);
    else if (!problem.isEmpty())
        DialogService().MessageDlg(problem, mtError, {mbOK}, std::nullopt, this);
    else
        QApplication::beep();
}

void TEvDBDateEdit::ShowCalendar()
{
    const TDataSource* ds = m_link.DataSource();
    if (!ds)
        return;
    const TDataSetState s = ds->State();
    if (!ds->AutoEdit() && s != TDataSetState::dsEdit && s != TDataSetState::dsInsert)
        return;
    TFrmDBDateEdCal::Instance()->Open(this);
}

void TEvDBDateEdit::ReceiveDate(const QDate& date)
{
    EditRecord(m_link);
    setFocus(Qt::OtherFocusReason);
    if (m_link.Editing())
        setText(Regional::FormatDateTime(m_rules.DateDisplayFormat(), date));
    selectAll();
}

QString TEvDBDateEdit::PaintedText() const
{
    if (!m_link.Active())
        return QString();
    return DateValue() == EmptyDate ? QString() : text();
}

void TEvDBDateEdit::focusInEvent(QFocusEvent* event)
{
    if (!TakeEntry()) {
        QLineEdit::focusInEvent(event);
        return;
    }
    SetFocused(true);
    QLineEdit::focusInEvent(event);
    selectAll();
    update();
}

void TEvDBDateEdit::focusOutEvent(QFocusEvent* event)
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
    if (r.text != text())
        setText(r.text);
    if (!UpdateRecordOnExit(m_link))
        return;
    SetFocused(false);
    setCursorPosition(0);
    QLineEdit::focusOutEvent(event);
    NotifyExit();
}

void TEvDBDateEdit::keyPressEvent(QKeyEvent* event)
{
    if (HandleFieldKey(m_link, event) || HandleCommonKey(event))
        return;
    const QString t = event->text();
    const bool digito = t.size() == 1 && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9');
    const bool separador = t == QLatin1String("/") || t == QLatin1String(".");
    const bool edita = digito || separador || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete
                       || event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut);
    if (edita && !EditRecord(m_link))
        return;
    if (TEvDateRules::RefusesKey(event)) {
        QApplication::beep();
        return;
    }
    if (t == QLatin1String(".")) {
        QKeyEvent barra(QEvent::KeyPress, Qt::Key_Slash, event->modifiers(), QStringLiteral("/"));
        QLineEdit::keyPressEvent(&barra);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEvDBDateEdit::paintEvent(QPaintEvent* event)
{
    const bool botao = m_link.Field() != nullptr;
    if (Button()->isEnabled() != botao)
        Button()->setEnabled(botao);
    TEvButtonEdit::paintEvent(event);
}
