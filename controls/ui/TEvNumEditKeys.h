#pragma once
// How the number edits hand a typed key or a paste to the rules and take
// the result back.
#include "controls/TEvNumRules.h"

#include <QLineEdit>

namespace TEvNumEditKeys {

TEvNumRules::EditState StateOf(const QLineEdit* edit);
void Apply(QLineEdit* edit, const TEvNumRules::EditState& state);
// The character still fits the edit's width after `text` (the button and
// the margins left out).
bool Fits(const QLineEdit* edit, int buttonWidth, const QString& text, QChar c);
// Printable characters typed without Ctrl or Alt.
bool IsTypedText(const QKeyEvent* event);

} // namespace TEvNumEditKeys
