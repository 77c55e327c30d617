#include "controls/ui/TEvDBNumEdit.h"

#include "controls/TDataSource.h"
#include "controls/ui/TEvNumEditKeys.h"
#include "controls/TEvNumRules.h"
#include "controls/ui/TFrmDBNumEdCalc.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/ui/IDialogService.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>

namespace TEvDBNumEdit_ {

// An exact amount is formatted exactly, a floating value as such; null is 0.
QString textoDoCampo(const TField& f, int decimals, bool milhares)
{
    const Variant& v = f.Value();
    if (v.isNull() || v.type() == Variant::Type::Float) {
        const double d = v.isNull() ? 0.0 : v.floatValue();
        return milhares ? TEvNumRules::NumberText(d, decimals) : TEvNumRules::FixedText(d, decimals);
    }
    const Decimal d = f.AsBCD();
    return milhares ? TEvNumRules::NumberText(d, decimals) : TEvNumRules::FixedText(d, decimals);
}

} // namespace TEvDBNumEdit_

TEvDBNumEdit::TEvDBNumEdit(QWidget* parent) : TEvButtonEdit(new TEvBtnDBNumEdit, TEvEdit::CalculatorGlyph(), parent)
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

void TEvDBNumEdit::setDecimals(int v)
{
    v = std::clamp(v, 0, 255);
    if (v == m_decimals)
        return;
    m_decimals = v;
    DataChange();
}

void TEvDBNumEdit::setEnabledBtn(bool v)
{
    m_enabledBtn = v;
    update();
}

void TEvDBNumEdit::setShowSeparator(bool v)
{
    m_showSeparator = v;
    update();
}

double TEvDBNumEdit::Value() const
{
    return TEvNumRules::ParseNumberText(text());
}

void TEvDBNumEdit::DataChange()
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
        setText(TEvDBNumEdit_::textoDoCampo(*f, m_decimals, !(m_focused && m_link.CanModify())));
    } else {
        setText(QString());
    }
    m_fromData = antes;
    if (hasFocus() && !m_link.Editing())
        selectAll();
    update();
}

void TEvDBNumEdit::EditingChange()
{
    QLineEdit::setReadOnly(!m_link.Editing());
}

void TEvDBNumEdit::UpdateData()
{
    TField* f = m_link.Field();
    if (!f)
        return;
    if (!CheckRange())
        throw EAbort();
    // The digits as typed: nothing lost to a floating conversion.
    f->setText(TEvNumRules::NumberDigits(text()));
}

void TEvDBNumEdit::SetFocused(bool v)
{
    if (v == m_focused)
        return;
    m_focused = v;
    update();
    m_link.Reset();
}

bool TEvDBNumEdit::CheckRange()
{
    if (!m_link.Active() || TEvNumRules::InRange(Value(), m_minValue, m_maxValue))
        return true;
    if (OnOutOfRange)
        OnOutOfRange(this);
    else
        QApplication::beep();
    return false;
}

int TEvDBNumEdit::buttonWidth() const
{
    return ShowButton() ? Button()->width() : 0;
}

void TEvDBNumEdit::ShowCalculator()
{
    const TDataSource* ds = m_link.DataSource();
    if (!ds)
        return;
    const TDataSetState s = ds->State();
    if (!ds->AutoEdit() && s != TDataSetState::dsEdit && s != TDataSetState::dsInsert)
        return;
    TFrmDBNumEdCalc::Instance()->Open(this);
}

void TEvDBNumEdit::ReceiveText(const QString& t)
{
    setFocus(Qt::OtherFocusReason);
    if (EditRecord(m_link))
        setText(t);
    selectAll();
}

void TEvDBNumEdit::PasteNumber()
{
    const QString clip = QGuiApplication::clipboard()->text();
    if (clip.isEmpty() || !EditRecord(m_link))
        return;
    const TEvNumRules::KeyResult r = TEvNumRules::PasteNumber(
        clip, m_decimals, [this](const QString& t, QChar c) { return TEvNumEditKeys::Fits(this, buttonWidth(), t, c); });
    if (r.beep)
        QApplication::beep();
    TEvNumEditKeys::Apply(this, r.state);
}

QString TEvDBNumEdit::PaintedText() const
{
    if (!m_link.Active())
        return QString();
    return m_showSeparator ? TEvNumRules::NumberText(Value(), m_decimals) : TEvNumRules::FixedText(Value(), m_decimals);
}

void TEvDBNumEdit::focusInEvent(QFocusEvent* event)
{
    if (!TakeEntry()) {
        QLineEdit::focusInEvent(event);
        return;
    }
    SetFocused(true);
    selectAll();
    QLineEdit::focusInEvent(event);
    selectAll();
    update();
}

void TEvDBNumEdit::focusOutEvent(QFocusEvent* event)
{
    if (!TakeExit(event)) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    if (!CheckRange()) {
        RefuseExit();
        return;
    }
    if (!UpdateRecordOnExit(m_link))
        return;
    SetFocused(false);
    setCursorPosition(0);
    QLineEdit::focusOutEvent(event);
    NotifyExit();
}

void TEvDBNumEdit::keyPressEvent(QKeyEvent* event)
{
    if (HandleFieldKey(m_link, event) || HandleCommonKey(event))
        return;
    if (event->matches(QKeySequence::Paste)) {
        PasteNumber();
        return;
    }
    if (event->matches(QKeySequence::Cut) || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        if (EditRecord(m_link))
            QLineEdit::keyPressEvent(event);
        return;
    }
    if (!TEvNumEditKeys::IsTypedText(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    for (QChar c : event->text()) {
        const TEvNumRules::EditState s = TEvNumEditKeys::StateOf(this);
        const bool cabe = TEvNumEditKeys::Fits(this, buttonWidth(), s.text, c);
        const TEvNumRules::KeyResult r = TEvNumRules::TypeNumberKey(s, c, m_decimals, cabe);
        if (r.beep)
            QApplication::beep();
        if (r.state == s)
            continue;
        if (MaxLength() > 0 && r.state.text.size() > MaxLength()) {
            QApplication::beep();
            continue;
        }
        // Any change of the text, the sign included, goes into the record.
        if (r.state.text != s.text && !EditRecord(m_link))
            continue;
        TEvNumEditKeys::Apply(this, r.state);
    }
}

void TEvDBNumEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (QAction* colar = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(colar, &QAction::triggered, nullptr, nullptr);
        connect(colar, &QAction::triggered, this, [this] { PasteNumber(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEvDBNumEdit::paintEvent(QPaintEvent* event)
{
    const bool botao = m_link.Field() != nullptr && m_enabledBtn;
    if (Button()->isEnabled() != botao)
        Button()->setEnabled(botao);
    TEvButtonEdit::paintEvent(event);
}
