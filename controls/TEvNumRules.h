#pragma once
// The text rules of the number edits: reading the text as one signed decimal
// number, the fixed and separated forms, and the filter of typed keys that
// keeps the text such a number with at most `decimals` places. Always the
// suite's regional settings (decimal comma, "." for thousands).
#include "platform/decimal/Decimal.h"

#include <QString>
#include <functional>

namespace TEvNumRules {

// Digits and the first decimal separator of the text, a leading "-" making
// it negative; everything else is skipped. "R$ 4.567,89" gives "4567,89",
// "" gives "0".
QString NumberDigits(const QString& text);
double ParseNumberText(const QString& text);

// 4567,50 (fixed notation, `decimals` places).
QString FixedText(double value, int decimals);
// 4.567,50 (number notation, thousand separators).
QString NumberText(double value, int decimals);
// The same for exact amounts (halves away from zero).
QString FixedText(const Decimal& value, int decimals);
QString NumberText(const Decimal& value, int decimals);
// The shortest form with up to 15 significant digits, never an exponent
// (which the edits could not read back).
QString PlainFloatText(double value);

// MinValue and MaxValue both 0 switch the check off.
bool InRange(double value, double minValue, double maxValue);

// The edit as a key finds it: the caret and the selection.
struct EditState {
    QString text;
    int cursor = 0;
    int selStart = 0;
    int selLength = 0;
    bool operator==(const EditState&) const = default;
};

struct KeyResult {
    EditState state; // unchanged when the key was dropped
    bool beep = false;
};

// One typed character. `fits` says whether a character still fits the
// edit's width after the text (the edit measures it); a character that does
// not is dropped silently.
KeyResult TypeNumberKey(const EditState& state, QChar key, int decimals, bool fits = true);

// Pasted text: read as a number and typed character by character at the end
// of the emptied edit. `fits(text, c)`: as for TypeNumberKey.
KeyResult PasteNumber(const QString& clipboard, int decimals,
                      const std::function<bool(const QString&, QChar)>& fits = {});

} // namespace TEvNumRules
