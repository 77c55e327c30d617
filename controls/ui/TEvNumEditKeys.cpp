#include "controls/ui/TEvNumEditKeys.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace TEvNumEditKeys {

TEvNumRules::EditState StateOf(const QLineEdit* edit)
{
    TEvNumRules::EditState s;
    s.text = edit->text();
    s.cursor = edit->cursorPosition();
    if (edit->hasSelectedText()) {
        s.selStart = edit->selectionStart();
        s.selLength = edit->selectionLength();
    } else {
        s.selStart = s.cursor;
    }
    return s;
}

void Apply(QLineEdit* edit, const TEvNumRules::EditState& state)
{
    if (edit->text() != state.text)
        edit->setText(state.text);
    if (state.selLength > 0)
        edit->setSelection(state.selStart, state.selLength);
    else
        edit->setCursorPosition(state.cursor);
}

bool Fits(const QLineEdit* edit, int buttonWidth, const QString& text, QChar c)
{
    const int margem = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 2;
    const int livre = edit->width() - buttonWidth - 2 * margem - 3;
    const QFontMetrics fm = edit->fontMetrics();
    return fm.horizontalAdvance(text) + fm.horizontalAdvance(c) <= livre;
}

bool IsTypedText(const QKeyEvent* event)
{
    const QString t = event->text();
    if (t.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    for (QChar c : t)
        if (!c.isPrint())
            return false;
    return true;
}

} // namespace TEvNumEditKeys
