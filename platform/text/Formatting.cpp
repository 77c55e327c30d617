/*
 * Turns numbers and date-times into text from display patterns. A number pattern is cut into its
 * sections, a section is analysed into literal text and digit counts, the value is rounded as a
 * Decimal, and its digits are then laid out with the regional separators. Doubles join the same
 * path after a conversion to Decimal, and the currency form is built on the Decimal one. Date
 * patterns go through a separate left-to-right scan that writes each code as it meets it. Patterns
 * are not kept between calls, so each call analyses its own again.
 */
#include "platform/text/Formatting.h"

#include "platform/text/Regional.h"

#include <cmath>

namespace Regional {

namespace {

// Splits at ';' outside quotes.
QStringList sections(const QString& pattern)
{
    // The quotes stay in the pieces because analyse must see them again to tell literal text from
    // digit places. There is at least one entry even for an empty pattern, so callers take the
    // first without a test; "0;" gives "0" and an empty section.
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            cur += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

struct NumberPattern {
    QString prefix, suffix;
    int minInt = 0;   // '0' places before the point
    int minDec = 0;   // decimals up to the last '0'
    int maxDec = 0;   // all decimal places
    bool grouping = false;
    // Set by a lone point as well as by a digit place. While it is false the section prints as
    // plain text and the value does not appear.
    bool hasDigits = false;
};

// Literals met before the first place or point go to the prefix, later ones to the suffix, and the
// quotes themselves are dropped. "#,0.0#" gives minInt 1, minDec 1, maxDec 2 and grouping.
NumberPattern analyse(const QString& section)
{
    NumberPattern p;
    bool inDecimals = false, seenDigit = false, afterDigits = false;
    int intZeros = 0;
    bool zeroSeen = false;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        QChar c = section[i];
        QString& lit = seenDigit ? p.suffix : p.prefix;
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                lit += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        bool place = c == QLatin1Char('0') || c == QLatin1Char('#');
        if (place && !afterDigits) {
            seenDigit = true;
            if (inDecimals) {
                ++p.maxDec;
                // The last '0' decides, so a '#' before it becomes obligatory too: ".#0" gives
                // minDec 2, ".0#" gives 1.
                if (c == QLatin1Char('0'))
                    p.minDec = p.maxDec;
            } else if (c == QLatin1Char('0') || zeroSeen) {
                // From the first '0' on, a '#' counts as an obligatory place: "0#" gives minInt 2,
                // "#0" gives 1.
                zeroSeen = true;
                ++intZeros;
            }
            continue;
        }
        if (c == QLatin1Char('.') && !afterDigits && !inDecimals) {
            inDecimals = true;
            seenDigit = true;
            continue;
        }
        if (c == QLatin1Char(',') && !afterDigits && !inDecimals) {
            p.grouping = true;
            continue;
        }
        // An unquoted literal after the digits closes the number: in "0.00 0" the last 0 is text
        // and lands in the suffix. Quoted text takes another branch and leaves the number open.
        if (seenDigit)
            afterDigits = true;
        (seenDigit ? p.suffix : p.prefix) += c;
    }
    p.minInt = intZeros;
    p.hasDigits = seenDigit;
    return p;
}

// Expects bare digits, without sign or decimals. A separator goes in wherever a multiple of three
// digits remains: "1234567" has 6 left at index 1 and 3 left at index 4, giving "1.234.567".
QString group(const QString& digits)
{
    QString out;
    qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += ThousandSeparator;
        out += digits[i];
    }
    return out;
}

// Formats |value| (already rounded to maxDec places) with the pattern.
QString render(const NumberPattern& p, const Decimal& absValue)
{
    if (!p.hasDigits)
        return p.prefix + p.suffix;
    QString text = absValue.toString(); // exactly maxDec decimals
    qsizetype dot = text.indexOf(QLatin1Char('.'));
    QString intPart = dot < 0 ? text : text.left(dot);
    QString decPart = dot < 0 ? QString() : text.mid(dot + 1);
    // Without an obligatory integer place a zero integer part disappears: 0.5 with "#.00" gives
    // ",50".
    if (intPart == QLatin1String("0") && p.minInt == 0)
        intPart.clear();
    // Padding comes before grouping so that the added zeros are grouped as well: 12 with "0,000"
    // gives "0.012".
    while (intPart.size() < p.minInt)
        intPart.prepend(QLatin1Char('0'));
    if (p.grouping)
        intPart = group(intPart);
    // Optional decimals go from the right while they are zero: 1.50 with "0.0#" gives "1,5". When
    // none are left, the separator is not written either.
    while (decPart.size() > p.minDec && decPart.endsWith(QLatin1Char('0')))
        decPart.chop(1);
    QString out = p.prefix + intPart;
    if (!decPart.isEmpty())
        out += DecimalSeparator + decPart;
    return out + p.suffix;
}

// Picks the section after rounding, so a value that rounds to zero counts as zero. With
// "#,0.00;-#,0.00", -0.001 gives "0,00" and -1234.5 gives "-1.234,50", where the minus is the
// literal prefix of the second section.
QString formatExact(const QString& pattern, const Decimal& value)
{
    QStringList secs = sections(pattern);
    NumberPattern pos = analyse(secs[0]);
    Decimal rounded = value.rescaled(pos.maxDec, RoundingMode::HalfAwayFromZero);
    if (rounded.isZero() && secs.size() >= 3 && !secs[2].isEmpty()) {
        NumberPattern zero = analyse(secs[2]);
        // The zero is given the section's own number of decimals because render takes the decimals
        // from the text of the value.
        return render(zero, Decimal(0, 0).rescaled(zero.maxDec));
    }
    if (rounded.sign() < 0) {
        if (secs.size() >= 2 && !secs[1].isEmpty()) {
            NumberPattern neg = analyse(secs[1]);
            // Rounds the original value again, not the already rounded one, since the sections may
            // differ in decimals. With "0.0;(0)", -1.45 gives "(1)"; going through -1.5 would give
            // "(2)".
            Decimal r = value.rescaled(neg.maxDec, RoundingMode::HalfAwayFromZero);
            if (r.isZero())
                return render(pos, rounded.abs());
            return render(neg, r.abs());
        }
        return QLatin1Char('-') + render(pos, rounded.abs());
    }
    return render(pos, rounded.abs());
}

const char* const kMonthNames[] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho",
                                   "agosto", "setembro", "outubro", "novembro", "dezembro"};
// Monday first, to match QDate::dayOfWeek() - 1. The names are UTF-8, so they are decoded before
// being cut to three letters; cutting bytes would split the "á" of "sábado".
const char* const kDayNames[] = {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                                 "sexta-feira", "sábado", "domingo"};

QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

QString FormatDecimal(const QString& pattern, const Decimal& value)
{
    if (pattern.isEmpty())
        return DecimalToStr(value);
    return formatExact(pattern, value);
}

QString FormatFloat(const QString& pattern, double value)
{
    if (pattern.isEmpty() || std::isnan(value) || std::isinf(value))
        return FloatToStr(value);
    // The first section's decimals set the scale of the conversion, capped at what Decimal can
    // hold. If the conversion or the formatting throws a std::exception, the general form is
    // returned instead.
    NumberPattern pos = analyse(sections(pattern)[0]);
    int scale = std::min(Decimal::MaxScale, std::max(pos.maxDec, 0));
    try {
        // Through the shortest text of the value, so that 2.675 rounds as written.
        return formatExact(pattern, Decimal::fromDouble(value, scale));
    } catch (const std::exception&) {
        return FloatToStr(value);
    }
}

QString CurrencyToStr(const Decimal& value)
{
    // The magnitude is formatted alone so that the minus can stand before the currency sign, as in
    // "-R$ 0,75".
    QString body = FormatDecimal(QStringLiteral("#,0.00"), value.abs());
    QString text = QLatin1String(CurrencyString) + QLatin1Char(' ') + body;
    if (value.rescaled(2).sign() < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString FormatDateTime(const QString& pattern, const QDateTime& value)
{
    // An invalid value must stop here: the name tables below are indexed with its day and month
    // minus one.
    if (!value.isValid())
        return QString();
    if (pattern.isEmpty())
        return DateTimeToStr(value);
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool lastWasHour = false;
    qsizetype i = 0, n = pattern.size();
    // Length of the run of one letter from the current position, in either case. Each branch then
    // sets k to what it consumes, and a longer run is read on as a new code.
    auto run = [&](QChar c) {
        qsizetype j = i;
        while (j < n && pattern[j].toLower() == c)
            ++j;
        return int(j - i);
    };
    while (i < n) {
        QChar c = pattern[i];
        QChar lc = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A quote without its partner takes the rest of the pattern as text.
            qsizetype j = pattern.indexOf(c, i + 1);
            if (j < 0)
                j = n;
            out += pattern.mid(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        // Must be tested before the single letters, or the "m" in it would be read as a month.
        if (pattern.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            out += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        int k = 1;
        if (lc == QLatin1Char('d')) {
            k = run(lc);
            switch (k) {
            case 1: out += QString::number(d.day()); break;
            case 2: out += two(d.day()); break;
            case 3: out += QString::fromUtf8(kDayNames[d.dayOfWeek() - 1]).left(3); break;
            case 4: out += QString::fromUtf8(kDayNames[d.dayOfWeek() - 1]); break;
            default: out += DateToStr(d); k = 5; break;
            }
        } else if (lc == QLatin1Char('m')) {
            k = std::min(run(lc), 4);
            // "hh:mm" gives minutes and "dd/mm" the month. Three or more letters are a month name
            // even after an hour.
            if (lastWasHour && k <= 2) {
                out += k == 1 ? QString::number(t.minute()) : two(t.minute());
            } else {
                switch (k) {
                case 1: out += QString::number(d.month()); break;
                case 2: out += two(d.month()); break;
                case 3: out += QString::fromUtf8(kMonthNames[d.month() - 1]).left(3); break;
                default: out += QString::fromUtf8(kMonthNames[d.month() - 1]); break;
                }
            }
        } else if (lc == QLatin1Char('y')) {
            k = run(lc);
            out += k <= 2 ? two(d.year() % 100) : QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
        } else if (lc == QLatin1Char('h')) {
            k = std::min(run(lc), 2);
            out += k == 1 ? QString::number(t.hour()) : two(t.hour());
        } else if (lc == QLatin1Char('n')) {
            k = std::min(run(lc), 2);
            out += k == 1 ? QString::number(t.minute()) : two(t.minute());
        } else if (lc == QLatin1Char('s')) {
            k = std::min(run(lc), 2);
            out += k == 1 ? QString::number(t.second()) : two(t.second());
        } else if (lc == QLatin1Char('z')) {
            k = run(lc) >= 3 ? 3 : 1;
            out += k == 3 ? QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0')) : QString::number(t.msec());
        } else if (lc == QLatin1Char('c')) {
            out += DateTimeToStr(value);
        } else if (lc == QLatin1Char('t')) {
            k = std::min(run(lc), 2);
            out += k == 1 ? two(t.hour()) + TimeSeparator + two(t.minute()) : TimeToStr(t);
        } else if (c == QLatin1Char('/')) {
            out += DateSeparator;
        } else if (c == QLatin1Char(':')) {
            out += TimeSeparator;
        } else {
            out += c;
        }
        // Spaces and colons keep the hour in mind, and so does quoted text, which skips this line:
        // hh"h"mm gives "14h30". Other characters clear it, including the minutes themselves.
        if (lc != QLatin1Char(' ') && lc != QLatin1Char(':'))
            lastWasHour = lc == QLatin1Char('h');
        i += k;
    }
    return out;
}

} // namespace Regional
