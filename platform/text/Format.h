#pragma once
// Number and date format masks with the suite's fixed regional settings
// (decimal comma, "." for thousands, dd/mm/yyyy, Portuguese names).
//
// Number masks: "0" digit always shown, "#" digit shown when significant,
// the first "." places the decimal separator, a "," anywhere turns thousands
// grouping on, "E+"/"E-" (up to four "0" after it) gives scientific form,
// '...' and "..." are literal text, any other character is literal.
// Up to three sections "positive;negative;zero". The negative section
// formats the magnitude (its own "-" is literal); without one, the first
// section is used with a leading "-". The value is rounded to the chosen
// section's decimals first; when it rounds to zero, the zero section (the
// third, else the first) formats it, without a sign: -0.001 with
// "#,0.00;-#,0.00" gives "0,00", never "-0,00". An empty first section gives
// the general form (FloatToStr / DecimalToStr).
#include "platform/base/Variant.h"
#include "platform/decimal/Decimal.h"
#include "platform/text/Regional.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <vector>

namespace Regional {

struct NumberSeparators {
    QChar decimal = DecimalSeparator;
    QChar thousand = ThousandSeparator;
};

// A parsed number mask; parse once and reuse it for every row.
class NumberMask {
public:
    explicit NumberMask(QStringView mask);

    // A double is rounded half away from zero on its 18-significant-digit
    // decimal expansion, as the platform's floating-point formatting does.
    QString format(double v, const NumberSeparators& seps = {}) const;
    // Exact; never goes through double.
    QString format(const Decimal& v, RoundingMode mode = RoundingMode::HalfAwayFromZero,
                   const NumberSeparators& seps = {}) const;

    struct Token {
        enum Kind : quint8 { Literal, Digit, Point, Exponent } kind;
        bool zero = false;       // Digit: "0" rather than "#"
        bool plusSign = false;   // Exponent: "E+" rather than "E-"
        quint8 expDigits = 0;    // Exponent: minimum digits
        QChar expChar;           // Exponent: "E" or "e" as written
        qsizetype litPos = 0;    // Literal: range in m_text
        qsizetype litLen = 0;
    };
    struct Section {
        std::vector<Token> tokens;
        bool empty = true;       // nothing between its semicolons
        bool thousands = false;
        bool scientific = false;
        int intDigits = 0;       // placeholders before the point
        int minInt = 0;          // integer digits always shown
        int fracDigits = 0;      // placeholders after the point
        int minFrac = 0;         // decimals always shown
    };
    struct Number; // digits and exponent of a magnitude

private:
    QString formatNumber(Number& n, bool negative, RoundingMode mode, const NumberSeparators& seps) const;
    void render(const Section& s, const Number& n, bool minus, const NumberSeparators& seps, QString& out) const;
    // render for a mask of one integer zero and zero decimals or more.
    QString fixo(const Number& n, bool minus, const NumberSeparators& seps) const;

    QString m_text;
    Section m_sections[3];
    int m_count = 0;
    bool m_fixo = false;
};

QString FormatFloat(QStringView mask, double v);
QString FormatFloat(QStringView mask, double v, const NumberSeparators& seps);
// Decimals through the exact path, doubles through the floating one, integers
// exactly; null counts as 0; a text is read with the regional rules
// (EConvertError when it is no number).
QString FormatFloat(QStringView mask, const Variant& v);
QString FormatDecimal(QStringView mask, const Decimal& v, RoundingMode mode = RoundingMode::HalfAwayFromZero);
// The platform's currency formatting: exact, halves to even.
QString FormatCurr(QStringView mask, const Decimal& v);
// The currency form of amounts: "R$ 1.234,50", "-R$ 0,75".
QString CurrencyToStr(const Decimal& v);

// Date masks (letters in any case): d dd ddd dddd ddddd (short date) dddddd
// (long date), m mm mmm mmmm (minutes when the last letter code was an h),
// yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm a/p ampm (12-hour clock
// for the h before them), "/" and ":" the regional separators, quoted text
// literal. An invalid value gives an empty text; a time alone has the date
// 30/12/1899.
QString FormatDateTime(QStringView mask, const QDateTime& dt);
QString FormatDateTime(QStringView mask, const QDate& d);
QString FormatDateTime(QStringView mask, const QTime& t);

// Portuguese names: month 1 = "janeiro"; day of week as QDate gives it
// (1 = Monday "segunda-feira" ... 7 = Sunday "domingo").
QString LongMonthName(int month);
QString ShortMonthName(int month);
QString LongDayName(int dayOfWeek);
QString ShortDayName(int dayOfWeek);

} // namespace Regional
