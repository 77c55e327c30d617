#include "platform/text/Format.h"

#include "platform/base/Exception.h"

#include <charconv>
#include <cstring>
#include <cmath>

namespace Regional {

// The magnitude as significant digits: value = 0.d1d2...dn x 10^exp, no
// leading or trailing zero digit; n = 0 is zero.
struct NumberMask::Number {
    char d[24];
    int n = 0;
    int exp = 0;

    void stripTrailingZeros()
    {
        while (n > 0 && d[n - 1] == '0')
            --n;
        if (n == 0)
            exp = 0;
    }

    static Number fromDouble(double a)
    {
        Number x;
        if (a == 0)
            return x;
        // 18 significant digits, "d.ddddddddddddddddde+XX".
        char buf[40];
        auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 17);
        const char* p = buf;
        while (p < res.ptr && *p != 'e') {
            if (*p != '.')
                x.d[x.n++] = *p;
            ++p;
        }
        int e = 0;
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, e);
        x.exp = e + 1;
        x.stripTrailingZeros();
        return x;
    }

    static Number fromDecimal(const Decimal& v)
    {
        Number x;
        qint64 m = v.mantissa();
        quint64 mag = m < 0 ? quint64(0) - quint64(m) : quint64(m);
        char rev[24];
        int k = 0;
        while (mag) {
            rev[k++] = char('0' + mag % 10);
            mag /= 10;
        }
        for (int i = 0; i < k; ++i)
            x.d[i] = rev[k - 1 - i];
        x.n = k;
        x.exp = k - v.scale();
        x.stripTrailingZeros();
        return x;
    }

    // Keeps the first `keep` digits, rounding the rest away.
    void roundAt(int keep, RoundingMode mode)
    {
        if (keep >= n)
            return;
        if (keep < 0) { // below half a unit of the last place kept
            n = 0;
            exp = 0;
            return;
        }
        char first = d[keep];
        bool more = n > keep + 1; // digits after `first` are not all zero
        bool up = false;
        switch (mode) {
        case RoundingMode::HalfAwayFromZero:
            up = first >= '5';
            break;
        case RoundingMode::HalfEven:
            up = first > '5' || (first == '5' && (more || (keep > 0 && (d[keep - 1] - '0') % 2 == 1)));
            break;
        case RoundingMode::TowardZero:
            break;
        }
        n = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d[i] == '9')
                --i;
            if (i < 0) {
                d[0] = '1';
                n = 1;
                ++exp;
            } else {
                ++d[i];
                n = i + 1;
            }
        }
        stripTrailingZeros();
    }
};

NumberMask::NumberMask(QStringView mask) : m_text(mask.toString())
{
    const qsizetype len = m_text.size();
    const QChar* c = m_text.constData();
    qsizetype i = 0;
    while (m_count < 3) {
        Section& s = m_sections[m_count++];
        qsizetype start = i;
        bool point = false, exponent = false;
        int firstZeroInt = -1, lastZeroFrac = 0;
        while (i < len && c[i] != QLatin1Char(';')) {
            QChar ch = c[i];
            Token t{};
            if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
                qsizetype close = i + 1;
                while (close < len && c[close] != ch)
                    ++close;
                t.kind = Token::Literal;
                t.litPos = i + 1;
                t.litLen = close - i - 1;
                i = close < len ? close + 1 : len;
                if (t.litLen)
                    s.tokens.push_back(t);
                continue;
            }
            if ((ch == QLatin1Char('0') || ch == QLatin1Char('#')) && !exponent) {
                t.kind = Token::Digit;
                t.zero = ch == QLatin1Char('0');
                if (!point) {
                    if (t.zero && firstZeroInt < 0)
                        firstZeroInt = s.intDigits;
                    ++s.intDigits;
                } else {
                    ++s.fracDigits;
                    if (t.zero)
                        lastZeroFrac = s.fracDigits;
                }
                s.tokens.push_back(t);
                ++i;
                continue;
            }
            if (ch == QLatin1Char('.') && !exponent) {
                if (!point) {
                    point = true;
                    t.kind = Token::Point;
                    s.tokens.push_back(t);
                }
                ++i; // later points are ignored
                continue;
            }
            if (ch == QLatin1Char(',')) {
                s.thousands = true;
                ++i;
                continue;
            }
            if ((ch == QLatin1Char('E') || ch == QLatin1Char('e')) && !exponent && i + 1 < len &&
                (c[i + 1] == QLatin1Char('+') || c[i + 1] == QLatin1Char('-'))) {
                exponent = true;
                s.scientific = true;
                t.kind = Token::Exponent;
                t.expChar = ch;
                t.plusSign = c[i + 1] == QLatin1Char('+');
                i += 2;
                int zeros = 0;
                while (i < len && c[i] == QLatin1Char('0')) {
                    ++zeros;
                    ++i;
                }
                t.expDigits = quint8(std::min(zeros, 4));
                s.tokens.push_back(t);
                continue;
            }
            t.kind = Token::Literal;
            t.litPos = i;
            t.litLen = 1;
            s.tokens.push_back(t);
            ++i;
        }
        s.empty = i == start;
        s.minInt = firstZeroInt < 0 ? 0 : s.intDigits - firstZeroInt;
        s.minFrac = lastZeroFrac;
        if (i >= len)
            break;
        ++i; // the semicolon
    }
    // "0" or "0." and zeros: the amounts of the court files, written
    // without the general walk over the tokens.
    const Section& s = m_sections[0];
    m_fixo = m_count == 1 && !s.empty && !s.thousands && !s.scientific && s.intDigits == 1 && s.minInt == 1
             && s.fracDigits == s.minFrac && s.tokens.size() == size_t(s.fracDigits + (s.fracDigits > 0 ? 2 : 1));
    for (size_t k = 0; m_fixo && k < s.tokens.size(); ++k) {
        const Token& t = s.tokens[k];
        m_fixo = k == 1 ? t.kind == Token::Point : t.kind == Token::Digit && t.zero;
    }
}

void NumberMask::render(const Section& s, const Number& x, bool minus, const NumberSeparators& seps,
                        QString& out) const
{
    // Digits of the mantissa standing before the decimal point.
    const int point = s.scientific ? s.intDigits : x.exp;
    const int intLen = x.n ? std::max(point, 0) : 0;
    const int fracLen = x.n ? std::max(0, x.n - point) : 0;
    const int shownFrac = std::max(s.minFrac, fracLen);
    const bool group = s.thousands && !s.scientific;

    auto digitAt = [&](int power) -> QChar {
        int idx = point - 1 - power;
        return QLatin1Char(idx >= 0 && idx < x.n ? x.d[idx] : '0');
    };
    auto emitInt = [&](int power) {
        out += digitAt(power);
        if (group && power > 0 && power % 3 == 0)
            out += seps.thousand;
    };

    if (minus)
        out += QLatin1Char('-');
    int intSeen = 0, fracSeen = 0;
    bool afterPoint = false;
    for (const Token& t : s.tokens) {
        switch (t.kind) {
        case Token::Literal:
            out.append(m_text.constData() + t.litPos, t.litLen);
            break;
        case Token::Digit:
            if (!afterPoint) {
                int power = s.intDigits - 1 - intSeen;
                if (intSeen == 0) // digits beyond the placeholders go before the first one
                    for (int k = intLen - 1; k > power; --k)
                        emitInt(k);
                ++intSeen;
                if (power < intLen || power < s.minInt)
                    emitInt(power);
            } else {
                ++fracSeen;
                if (fracSeen <= shownFrac)
                    out += digitAt(-fracSeen);
            }
            break;
        case Token::Point:
            afterPoint = true;
            if (s.intDigits == 0)
                for (int k = intLen - 1; k >= 0; --k)
                    emitInt(k);
            if (shownFrac > 0)
                out += seps.decimal;
            break;
        case Token::Exponent: {
            int e = x.n ? x.exp - s.intDigits : 0;
            out += t.expChar;
            if (e < 0)
                out += QLatin1Char('-');
            else if (t.plusSign)
                out += QLatin1Char('+');
            QString digits = QString::number(std::abs(e));
            if (digits.size() < t.expDigits)
                out += QString(t.expDigits - digits.size(), QLatin1Char('0'));
            out += digits;
            break;
        }
        }
    }
}

QString NumberMask::formatNumber(Number& x, bool negative, RoundingMode mode, const NumberSeparators& seps) const
{
    auto present = [&](int i) { return i < m_count && !m_sections[i].empty; };
    int idx = negative ? 1 : (x.n == 0 ? 2 : 0);
    const Section* s = present(idx) ? &m_sections[idx] : &m_sections[0];
    bool minus = negative && !present(1);
    if (s->scientific) {
        if (s->intDigits + s->fracDigits > 0)
            x.roundAt(s->intDigits + s->fracDigits, mode);
    } else {
        x.roundAt(x.exp + s->fracDigits, mode);
    }
    if (x.n == 0 && idx != 2) {
        s = present(2) ? &m_sections[2] : &m_sections[0];
        minus = false;
    }
    if (m_fixo)
        return fixo(x, minus, seps);
    QString out;
    out.reserve(m_text.size() + 24);
    render(*s, x, minus, seps, out);
    return out;
}

QString NumberMask::fixo(const Number& x, bool minus, const NumberSeparators& seps) const
{
    // What render writes for such a mask: the integer digits (one at
    // least), then the decimals the mask shows; the magnitude holds at most
    // 19 integer digits here and the mask at most 18 decimals.
    const int point = x.exp;
    const int intLen = x.n ? std::max(point, 0) : 0;
    const int casas = m_sections[0].fracDigits;
    auto digitAt = [&](int power) -> char16_t {
        const int idx = point - 1 - power;
        return char16_t(idx >= 0 && idx < x.n ? x.d[idx] : '0');
    };
    char16_t buf[64];
    int k = 0;
    if (minus)
        buf[k++] = u'-';
    for (int power = std::max(intLen, 1) - 1; power >= 0; --power)
        buf[k++] = digitAt(power);
    if (casas > 0) {
        buf[k++] = seps.decimal.unicode();
        for (int j = 1; j <= casas; ++j)
            buf[k++] = digitAt(-j);
    }
    return QString(reinterpret_cast<const QChar*>(buf), k);
}

QString NumberMask::format(double v, const NumberSeparators& seps) const
{
    if (m_sections[0].empty || !std::isfinite(v))
        return FloatToStr(v);
    Number x = Number::fromDouble(std::fabs(v));
    bool negative = v < 0;
    // Beyond 18 integer digits the fixed form has no meaning left.
    int idx = negative && m_count > 1 && !m_sections[1].empty ? 1 : 0;
    if (x.exp > 18 && !m_sections[idx].scientific)
        return FloatToStr(v);
    return formatNumber(x, negative, RoundingMode::HalfAwayFromZero, seps);
}

QString NumberMask::format(const Decimal& v, RoundingMode mode, const NumberSeparators& seps) const
{
    if (m_sections[0].empty)
        return DecimalToStr(v);
    Number x = Number::fromDecimal(v);
    return formatNumber(x, v.sign() < 0, mode, seps);
}

QString FormatFloat(QStringView mask, double v)
{
    return NumberMask(mask).format(v);
}

QString FormatFloat(QStringView mask, double v, const NumberSeparators& seps)
{
    return NumberMask(mask).format(v, seps);
}

QString FormatFloat(QStringView mask, const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Null:
        return NumberMask(mask).format(Decimal());
    case Variant::Type::Int:
        return NumberMask(mask).format(Decimal::fromInt(v.intValue()));
    case Variant::Type::Decimal:
        return NumberMask(mask).format(v.decimalValue());
    case Variant::Type::String:
        return NumberMask(mask).format(StrToDecimal(v.stringValue()));
    default:
        return NumberMask(mask).format(v.toDouble());
    }
}

QString FormatDecimal(QStringView mask, const Decimal& v, RoundingMode mode)
{
    return NumberMask(mask).format(v, mode);
}

QString FormatCurr(QStringView mask, const Decimal& v)
{
    return NumberMask(mask).format(v, RoundingMode::HalfEven);
}

// ---------------------------------------------------------------------------
// Dates

namespace Format_ {

const char* const kLongMonths[12] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                     "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char* const kShortMonths[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                      "jul", "ago", "set", "out", "nov", "dez"};
// Monday first, as QDate::dayOfWeek counts.
const char* const kLongDays[7] = {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                                  "sexta-feira",   "sábado",      "domingo"};
const char* const kShortDays[7] = {"seg", "ter", "qua", "qui", "sex", "sáb", "dom"};

const char16_t* const kShortDateFormat = u"dd/mm/yyyy";
const char16_t* const kLongDateFormat = u"dddd, d' de 'mmmm' de 'yyyy";
const char16_t* const kShortTimeFormat = u"hh:nn";
const char16_t* const kLongTimeFormat = u"hh:nn:ss";
const char16_t* const kTimeAM = u"AM";
const char16_t* const kTimePM = u"PM";

QString name(const char* const* table, int count, int i)
{
    return i >= 1 && i <= count ? QString::fromUtf8(table[i - 1]) : QString();
}

QChar upper(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c;
}

bool startsWithCi(QStringView s, qsizetype at, const char* what)
{
    qsizetype n = qsizetype(strlen(what));
    if (at + n > s.size())
        return false;
    for (qsizetype i = 0; i < n; ++i)
        if (upper(s[at + i]) != QLatin1Char(what[i]))
            return false;
    return true;
}

void appendNumber(QString& out, int v, int width)
{
    QString s = QString::number(v);
    if (s.size() < width)
        out += QString(width - s.size(), QLatin1Char('0'));
    out += s;
}

// Whether an am/pm marker follows before the next hour code.
bool twelveHourAfter(QStringView f, qsizetype i)
{
    while (i < f.size()) {
        QChar c = f[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype close = f.indexOf(c, i + 1);
            i = close < 0 ? f.size() : close + 1;
            continue;
        }
        QChar u = upper(c);
        if (u == QLatin1Char('H'))
            return false;
        if (u == QLatin1Char('A') &&
            (startsWithCi(f, i, "AM/PM") || startsWithCi(f, i, "A/P") || startsWithCi(f, i, "AMPM")))
            return true;
        ++i;
    }
    return false;
}

void appendDateTime(QString& out, QStringView f, const QDate& d, const QTime& t, int depth)
{
    if (depth > 2)
        return;
    QChar lastToken;
    bool use12 = false;
    qsizetype i = 0;
    while (i < f.size()) {
        QChar c = f[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype close = f.indexOf(c, i + 1);
            qsizetype end = close < 0 ? f.size() : close;
            out += f.mid(i + 1, end - i - 1);
            i = close < 0 ? f.size() : close + 1;
            continue;
        }
        if (c == QLatin1Char('/')) {
            out += DateSeparator;
            ++i;
            continue;
        }
        if (c == QLatin1Char(':')) {
            out += TimeSeparator;
            ++i;
            continue;
        }
        QChar token = upper(c);
        if (token < QLatin1Char('A') || token > QLatin1Char('Z')) {
            out += c;
            ++i;
            continue;
        }
        if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
            token = QLatin1Char('N');
        lastToken = token;
        qsizetype count = 1;
        auto countRun = [&] {
            while (i + count < f.size() && upper(f[i + count]) == upper(c))
                ++count;
        };
        switch (token.unicode()) {
        case 'Y':
            countRun();
            if (count <= 2)
                appendNumber(out, d.year() % 100, 2);
            else
                appendNumber(out, d.year(), 4);
            break;
        case 'M':
            countRun();
            if (count <= 2)
                appendNumber(out, d.month(), int(count));
            else if (count == 3)
                out += ShortMonthName(d.month());
            else
                out += LongMonthName(d.month());
            break;
        case 'D':
            countRun();
            switch (count) {
            case 1:
            case 2: appendNumber(out, d.day(), int(count)); break;
            case 3: out += ShortDayName(d.dayOfWeek()); break;
            case 4: out += LongDayName(d.dayOfWeek()); break;
            case 5: appendDateTime(out, kShortDateFormat, d, t, depth + 1); break;
            default: appendDateTime(out, kLongDateFormat, d, t, depth + 1); break;
            }
            break;
        case 'H': {
            countRun();
            use12 = twelveHourAfter(f, i + count);
            int h = t.hour();
            if (use12) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            appendNumber(out, h, count == 1 ? 1 : 2);
            break;
        }
        case 'N':
            countRun();
            appendNumber(out, t.minute(), count == 1 ? 1 : 2);
            break;
        case 'S':
            countRun();
            appendNumber(out, t.second(), count == 1 ? 1 : 2);
            break;
        case 'Z':
            countRun();
            appendNumber(out, t.msec(), count == 1 ? 1 : 3);
            break;
        case 'T':
            countRun();
            appendDateTime(out, count == 1 ? kShortTimeFormat : kLongTimeFormat, d, t, depth + 1);
            break;
        case 'C':
            appendDateTime(out, kShortDateFormat, d, t, depth + 1);
            if (t != QTime(0, 0)) {
                out += QLatin1Char(' ');
                appendDateTime(out, kLongTimeFormat, d, t, depth + 1);
            }
            break;
        case 'A':
            if (startsWithCi(f, i, "AM/PM")) {
                out += t.hour() >= 12 ? f.mid(i + 3, 2) : f.mid(i, 2);
                count = 5;
            } else if (startsWithCi(f, i, "A/P")) {
                out += t.hour() >= 12 ? f[i + 2] : f[i];
                count = 3;
            } else if (startsWithCi(f, i, "AMPM")) {
                out += QStringView(t.hour() >= 12 ? kTimePM : kTimeAM);
                count = 4;
            } else {
                out += c;
            }
            break;
        default:
            out += c;
            break;
        }
        i += count;
    }
}

} // namespace Format_

namespace Format_ {

QString formatDateTime(QStringView mask, const QDate& d, const QTime& t)
{
    QString out;
    out.reserve(mask.size() + 16);
    appendDateTime(out, mask, d, t, 0);
    return out;
}

} // namespace Format_

QString FormatDateTime(QStringView mask, const QDateTime& dt)
{
    return dt.isValid() ? Format_::formatDateTime(mask, dt.date(), dt.time()) : QString();
}

QString FormatDateTime(QStringView mask, const QDate& d)
{
    return d.isValid() ? Format_::formatDateTime(mask, d, QTime(0, 0)) : QString();
}

QString FormatDateTime(QStringView mask, const QTime& t)
{
    // A time alone stands on the platform's date-time zero.
    return t.isValid() ? Format_::formatDateTime(mask, QDate(1899, 12, 30), t) : QString();
}

QString LongMonthName(int month)
{
    return Format_::name(Format_::kLongMonths, 12, month);
}

QString ShortMonthName(int month)
{
    return Format_::name(Format_::kShortMonths, 12, month);
}

QString LongDayName(int dayOfWeek)
{
    return Format_::name(Format_::kLongDays, 7, dayOfWeek);
}

QString ShortDayName(int dayOfWeek)
{
    return Format_::name(Format_::kShortDays, 7, dayOfWeek);
}

QString CurrencyToStr(const Decimal& v)
{
    return FormatDecimal(u"'R$ '#,0.00;-'R$ '#,0.00", v);
}

} // namespace Regional
