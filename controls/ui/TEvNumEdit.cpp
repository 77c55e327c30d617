#include "controls/ui/TEvNumEdit.h"

#include "controls/ui/TEvNumEditKeys.h"
#include "controls/TEvNumRules.h"
#include "controls/ui/TFrmNumEdCalc.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>

TEvNumEdit::TEvNumEdit(QWidget* parent) : TEvButtonEdit(new TEvBtnNumEdit, TEvEdit::CalculatorGlyph(), parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(TEvNumRules::FixedText(0, m_decimals));
}

void TEvNumEdit::setDecimals(int v)
{
    v = std::clamp(v, 0, 255);
    if (v == m_decimals)
        return;
    const double atual = Value();
    m_decimals = v;
    setValue(atual);
}

void TEvNumEdit::setShowSeparator(bool v)
{
    m_showSeparator = v;
    update();
}

void TEvNumEdit::setPasswordChar(QChar c)
{
    m_passwordChar = c;
    setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

double TEvNumEdit::Value() const
{
    return TEvNumRules::ParseNumberText(text());
}

void TEvNumEdit::setValue(double v)
{
    setText(TEvNumRules::FixedText(v, m_decimals));
    if (hasFocus())
        selectAll();
    update();
}

void TEvNumEdit::ShowCalculator()
{
    TFrmNumEdCalc::Instance()->Open(this);
}

int TEvNumEdit::buttonWidth() const
{
    return ShowButton() ? Button()->width() : 0;
}

void TEvNumEdit::PasteNumber()
{
    if (isReadOnly())
        return;
    const QString clip = QGuiApplication::clipboard()->text();
    if (clip.isEmpty())
        return;
    const TEvNumRules::KeyResult r = TEvNumRules::PasteNumber(
        clip, m_decimals, [this](const QString& t, QChar c) { return TEvNumEditKeys::Fits(this, buttonWidth(), t, c); });
    if (r.beep)
        QApplication::beep();
    TEvNumEditKeys::Apply(this, r.state);
}

QString TEvNumEdit::PaintedText() const
{
    return m_showSeparator ? TEvNumRules::NumberText(Value(), m_decimals) : TEvNumRules::FixedText(Value(), m_decimals);
}

bool TEvNumEdit::CheckRange()
{
    if (TEvNumRules::InRange(Value(), m_minValue, m_maxValue))
        return true;
    if (OnOutOfRange)
        OnOutOfRange(this);
    else
        QApplication::beep();
    return false;
}

void TEvNumEdit::focusInEvent(QFocusEvent* event)
{
    if (!TakeEntry()) {
        QLineEdit::focusInEvent(event);
        return;
    }
    m_originalValue = Value();
    setText(TEvNumRules::FixedText(m_originalValue, m_decimals));
    QLineEdit::focusInEvent(event);
    selectAll();
}

void TEvNumEdit::focusOutEvent(QFocusEvent* event)
{
    if (!TakeExit(event)) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    const double v = Value();
    setText(TEvNumRules::FixedText(v, m_decimals));
    setModified(v != m_originalValue);
    if (!CheckRange()) {
        RefuseExit();
        return;
    }
    update();
    QLineEdit::focusOutEvent(event);
    NotifyExit();
}

void TEvNumEdit::keyPressEvent(QKeyEvent* event)
{
    if (HandleCommonKey(event))
        return;
    if (event->matches(QKeySequence::Paste)) {
        PasteNumber();
        return;
    }
    if (!TEvNumEditKeys::IsTypedText(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (isReadOnly())
        return;
    for (QChar c : event->text()) {
        const TEvNumRules::EditState s = TEvNumEditKeys::StateOf(this);
        const bool cabe = TEvNumEditKeys::Fits(this, buttonWidth(), s.text, c);
        const TEvNumRules::KeyResult r = TEvNumRules::TypeNumberKey(s, c, m_decimals, cabe);
        if (r.beep)
            QApplication::beep();
        if (MaxLength() > 0 && r.state.text.size() > MaxLength()) {
            QApplication::beep();
            continue;
        }
        TEvNumEditKeys::Apply(this, r.state);
    }
}

void TEvNumEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's paste goes through the number rules as Ctrl+V does.
    if (QAction* colar = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(colar, &QAction::triggered, nullptr, nullptr);
        connect(colar, &QAction::triggered, this, [this] { PasteNumber(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
