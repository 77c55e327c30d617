/*
 * Turns number text into values and back, and edits that text one key at a time. NumberDigits
 * reduces raw text to plain digits, ParseNumberText reads a double from them, and the FixedText
 * and NumberText pairs format through the masks of mascara. TypeNumberKey works out a new
 * EditState from the old one without touching a control, so the caller has to store the state it
 * returns. PasteNumber sends a parsed number through that same key filter. Nothing is kept between
 * calls.
 */
#include "controls/TEvNumRules.h"

#include "platform/text/Format.h"
#include "platform/text/Regional.h"

#include <cmath>

namespace TEvNumRules {

namespace TEvNumRules_ {

constexpr QChar kSep = Regional::DecimalSeparator;

bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// With 2 decimals the masks are "#,##0.00" and "0.00"; with 0 or fewer the point is left out.
QString mascara(int decimals, bool milhares)
{
    QString m = milhares ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        m += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return m;
}

// The text with the selection taken out; the caret where it was.
EditState semSelecao(const EditState& s)
{
    EditState r = s;
    if (s.selLength > 0) {
        r.text.remove(s.selStart, s.selLength);
        r.cursor = s.selStart;
    }
    r.selStart = r.cursor;
    r.selLength = 0;
    return r;
}

// The caret ends up behind the new character, with no selection left.
EditState insere(const EditState& s, QChar c)
{
    EditState r = semSelecao(s);
    r.text.insert(r.cursor, c);
    r.selStart = ++r.cursor;
    return r;
}

KeyResult recusa(const EditState& s)
{
    return {s, true};
}

} // namespace TEvNumRules_

QString NumberDigits(const QString& text)
{
    QString inteiro;
    QString fracao;
    bool virgula = false;
    // Later separators add nothing, so "1,2,3" gives "1,23".
    for (QChar c : text) {
        if (TEvNumRules_::ehDigito(c))
            (virgula ? fracao : inteiro) += c;
        else if (c == TEvNumRules_::kSep)
            virgula = true;
    }
    // Leading zeros go, but one digit stays: "007" gives "7", and ",5" gives "0,5" through the
    // next step.
    while (inteiro.size() > 1 && inteiro.startsWith(QLatin1Char('0')))
        inteiro.remove(0, 1);
    if (inteiro.isEmpty())
        inteiro = QStringLiteral("0");
    QString r = inteiro;
    if (!fracao.isEmpty())
        r += TEvNumRules_::kSep + fracao;
    // A zero never keeps its minus: "-0,00" gives "0,00".
    const bool zero = inteiro == QLatin1String("0") && fracao.count(QLatin1Char('0')) == fracao.size();
    if (!zero && text.startsWith(QLatin1Char('-')))
        r.prepend(QLatin1Char('-'));
    return r;
}

double ParseNumberText(const QString& text)
{
    QString t = NumberDigits(text);
    t.replace(TEvNumRules_::kSep, QLatin1Char('.'));
    return t.toDouble();
}

QString FixedText(double value, int decimals)
{
    return Regional::FormatFloat(TEvNumRules_::mascara(decimals, false), value);
}

QString NumberText(double value, int decimals)
{
    return Regional::FormatFloat(TEvNumRules_::mascara(decimals, true), value);
}

QString FixedText(const Decimal& value, int decimals)
{
    return Regional::FormatDecimal(TEvNumRules_::mascara(decimals, false), value);
}

QString NumberText(const Decimal& value, int decimals)
{
    return Regional::FormatDecimal(TEvNumRules_::mascara(decimals, true), value);
}

QString PlainFloatText(double value)
{
    QString r = Regional::FloatToStr(value);
    if (!r.contains(QLatin1Char('E')) || !std::isfinite(value))
        return r;
    // The places are chosen to keep 15 significant digits: 0.000012345 has exponent -5, so 19
    // places are written and the trailing zeros stripped.
    const int expoente = int(std::floor(std::log10(std::fabs(value))));
    r = QString::number(value, 'f', std::max(0, 14 - expoente));
    // Only zeros behind a point may go; without this check 1e20 would lose its own.
    if (r.contains(QLatin1Char('.'))) {
        while (r.endsWith(QLatin1Char('0')))
            r.chop(1);
        if (r.endsWith(QLatin1Char('.')))
            r.chop(1);
    }
    r.replace(QLatin1Char('.'), TEvNumRules_::kSep);
    return r;
}

bool InRange(double value, double minValue, double maxValue)
{
    if (minValue == 0 && maxValue == 0)
        return true;
    return minValue <= value && value <= maxValue;
}

KeyResult TypeNumberKey(const EditState& s, QChar key, int decimals, bool fits)
{
    const bool negativo = ParseNumberText(s.text) < 0;
    const bool tudo = s.selLength == s.text.size();
    const bool numerico = TEvNumRules_::ehDigito(key) || key == QLatin1Char(',') || key == QLatin1Char('-') || key == QLatin1Char('.');
    // A selection makes room for the key and a minus on a negative number shortens it, so neither
    // is held to the width.
    if (numerico && s.selLength == 0 && !fits && !(key == QLatin1Char('-') && negativo))
        return {s, false};

    if (key == QLatin1Char(',') || key == QLatin1Char('.'))
        key = TEvNumRules_::kSep;
    if (!TEvNumRules_::ehDigito(key) && key != TEvNumRules_::kSep && key != QLatin1Char('-'))
        return TEvNumRules_::recusa(s);
    // Nothing may be typed in front of the minus sign.
    if (negativo && s.cursor == 0 && s.selLength == 0 && key != QLatin1Char('-'))
        return TEvNumRules_::recusa(s);
    if (key == TEvNumRules_::kSep && decimals <= 0)
        return TEvNumRules_::recusa(s);

    if (key == QLatin1Char('-')) {
        // Empty text counts as fully selected too (0 == 0), which lets a minus begin a number.
        if (tudo)
            return {TEvNumRules_::insere(s, key), false};
        EditState r = s;
        r.selLength = 0;
        // Otherwise the minus flips the sign and the caret moves along with its digit; a zero
        // value keeps its text.
        const double v = ParseNumberText(s.text);
        if (v > 0) {
            r.text.prepend(QLatin1Char('-'));
            ++r.cursor;
        } else if (v < 0) {
            r.text.remove(0, 1);
            r.cursor = std::max(0, r.cursor - 1);
        }
        r.selStart = r.cursor;
        return {r, false};
    }

    if (key == TEvNumRules_::kSep) {
        const qsizetype pos = s.text.indexOf(TEvNumRules_::kSep);
        // With a separator already there the key only moves the caret behind it: to 3 in "12,50".
        if (pos >= 0 && !tudo) {
            EditState r = s;
            r.cursor = r.selStart = int(pos) + 1;
            r.selLength = 0;
            return {r, false};
        }
        // A selection gives way to the separator like to any typed key.
        EditState r = TEvNumRules_::semSelecao(s);
        // Digits behind the new separator become decimals and the surplus is cut: "12345" with the
        // caret at 1 and 2 decimals gives "1,23".
        if (r.text.size() - r.cursor > decimals)
            r.text.truncate(r.cursor + decimals);
        return {TEvNumRules_::insere(r, key), false};
    }

    // A digit behind full decimals takes the place of the last one.
    if (s.selLength == 0) {
        const qsizetype pos = s.text.indexOf(TEvNumRules_::kSep);
        if (pos >= 0 && s.cursor > pos && s.text.size() - pos - 1 >= decimals) {
            if (s.cursor >= s.text.size())
                return TEvNumRules_::recusa(s);
            EditState r = s;
            // The caret is before the end here, so it stays valid after the chop. With 2 decimals
            // and the caret at 2, a 9 turns "1,25" into "1,92".
            r.text.chop(1);
            return {TEvNumRules_::insere(r, key), false};
        }
    }
    return {TEvNumRules_::insere(s, key), false};
}

KeyResult PasteNumber(const QString& clipboard, int decimals, const std::function<bool(const QString&, QChar)>& fits)
{
    const QString texto = PlainFloatText(ParseNumberText(clipboard));
    KeyResult r;
    for (QChar c : texto) {
        EditState s = r.state;
        s.cursor = s.selStart = int(s.text.size());
        s.selLength = 0;
        const KeyResult k = TypeNumberKey(s, c, decimals, fits ? fits(s.text, c) : true);
        r.state = k.state;
        // One refused character is enough for the beep: with 2 decimals "1,239" beeps and leaves
        // "1,23", cut and not rounded.
        r.beep = r.beep || k.beep;
    }
    r.state.cursor = r.state.selStart = int(r.state.text.size());
    r.state.selLength = 0;
    return r;
}

} // namespace TEvNumRules
