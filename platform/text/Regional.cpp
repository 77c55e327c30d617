/*
 * Writes and reads numbers, dates and times in one fixed regional form. Each reader has a Try form
 * that returns nullopt for a text it refuses, and a raising form that calls it and throws
 * EConvertError with the matching message. Date-time reading and writing are put together from the
 * date and time functions. The one state kept is a per-thread cache of date texts, shared by the
 * two date writers.
 */
#include "platform/text/Regional.h"

#include "platform/base/Exception.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <limits>

namespace Regional {

namespace Regional_ {

// Marked noreturn because the raising readers dereference their optional right after the test that
// calls it.
[[noreturn]] void invalid(const QString& text)
{
    throw EConvertError(text);
}

// Returns -1 for a text that is no year. One or two characters are placed in the hundred years
// starting 50 before the reference: with 2024 the threshold is 1974, so "80" gives 1980, "74"
// gives 1974, and "30" becomes 1930, then 2030. Longer texts are taken as they stand, so "024" is
// the year 24.
int yearFromText(const QString& t, int referenceYear)
{
    bool ok = false;
    int y = t.toInt(&ok);
    if (!ok || y < 0)
        return -1;
    if (t.size() <= 2) {
        int ref = referenceYear > 0 ? referenceYear : QDate::currentDate().year();
        int threshold = ref - TwoDigitYearCenturyWindow;
        int century = threshold - threshold % 100;
        y += century;
        if (y < threshold)
            y += 100;
    }
    return y;
}

} // namespace Regional_

// Fills the buffer from its end. Twenty places are enough for the longest case, the 19 digits and
// minus sign of the smallest qint64.
QString IntToStr(qint64 v)
{
    // Written straight into the result: integers are read as texts on
    // every row of a walk.
    char16_t b[20];
    int n = 20;
    // Negated as unsigned, because the smallest qint64 has no positive counterpart and negating it
    // signed would overflow.
    quint64 u = v < 0 ? quint64(0) - quint64(v) : quint64(v);
    // The test comes last so that 0 still writes one digit.
    do {
        b[--n] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u);
    if (v < 0)
        b[--n] = u'-';
    return QString(reinterpret_cast<const QChar*>(b + n), 20 - n);
}

QString FloatToStr(double v)
{
    // Catches negative zero too, and keeps zero away from the logarithm below.
    if (v == 0)
        return QStringLiteral("0");
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    double a = std::fabs(v);
    // Position of the first significant digit: 3 for 1234.5, -1 for 0.1. It selects the form and
    // the number of decimals.
    int exponent = int(std::floor(std::log10(a)));
    QString out;
    if (a < 1e-5 || exponent >= 15) {
        QString s = QString::number(v, 'e', 14); // d.dddddddddddddde+XX
        qsizetype e = s.indexOf(QLatin1Char('e'));
        QString mant = s.left(e);
        int exp = s.mid(e + 1).toInt();
        if (mant.contains(QLatin1Char('.'))) {
            while (mant.endsWith(QLatin1Char('0')))
                mant.chop(1);
            if (mant.endsWith(QLatin1Char('.')))
                mant.chop(1);
        }
        out = mant + QLatin1Char('E') + QString::number(exp);
    } else {
        // Decimals are chosen to reach 15 significant digits: 1234.5 has exponent 3, so 11
        // decimals after its 4 integer digits, then the zeros are trimmed to "1234,5".
        out = QString::number(v, 'f', std::max(0, 14 - exponent));
        // Trimming needs a point in the text; without this test 100 written with no decimals would
        // lose its own zeros.
        if (out.contains(QLatin1Char('.'))) {
            while (out.endsWith(QLatin1Char('0')))
                out.chop(1);
            if (out.endsWith(QLatin1Char('.')))
                out.chop(1);
        }
    }
    out.replace(QLatin1Char('.'), DecimalSeparator);
    return out;
}

QString DecimalToStr(const Decimal& v)
{
    return v.normalized().toString(DecimalSeparator);
}

namespace Regional_ {

// Day, month and four-digit year, with or without the slashes, for the years
// of four digits; a date on every row of a file is worth no format parser.
bool fastDate(const QDate& d, bool slashes, QString& out)
{
    int y = 0, m = 0, dd = 0;
    d.getDate(&y, &m, &dd);
    if (y < 1 || y > 9999)
        return false;
    char16_t b[10];
    int n = 0;
    const auto two = [&](int v) {
        b[n++] = char16_t(u'0' + v / 10);
        b[n++] = char16_t(u'0' + v % 10);
    };
    two(dd);
    if (slashes)
        b[n++] = u'/';
    two(m);
    if (slashes)
        b[n++] = u'/';
    two(y / 100);
    two(y % 100);
    out = QString(reinterpret_cast<const QChar*>(b), n);
    return true;
}

// The texts of the dates met last, by day, per form: a month's file writes
// a few dozen days on thousands of rows, each then a shared copy instead of
// a calendar conversion and a new text.
bool cachedDate(const QDate& d, bool slashes, QString& out)
{
    struct Entry {
        qint64 day = std::numeric_limits<qint64>::min();
        QString text;
    };
    // One table per form, without slashes first. Being per thread, it needs no lock.
    thread_local std::array<Entry, 64> cache[2];
    const qint64 day = d.toJulianDay();
    // The unsigned cast keeps the index in range for days before the Julian epoch, which are
    // negative.
    Entry& e = cache[slashes ? 1 : 0][size_t(quint64(day) % 64)];
    if (e.day != day) {
        if (!fastDate(d, slashes, e.text)) {
            e.day = std::numeric_limits<qint64>::min();
            return false;
        }
        // The day is recorded after its text is ready, so a slot does not claim a day whose text
        // was not written.
        e.day = day;
    }
    out = e.text;
    return true;
}

} // namespace Regional_

QString DateDigits(const QDate& d)
{
    if (!d.isValid())
        return QString();
    QString r;
    return Regional_::cachedDate(d, false, r) ? r : d.toString(QStringLiteral("ddMMyyyy"));
}

QString DateToStr(const QDate& d)
{
    if (!d.isValid())
        return QString();
    if (QString r; Regional_::cachedDate(d, true, r))
        return r;
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

// Milliseconds are cut off, not rounded: 10:20:30.900 gives "10:20:30".
QString TimeToStr(const QTime& t)
{
    if (!t.isValid())
        return QString();
    return QStringLiteral("%1:%2:%3")
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'));
}

QString DateTimeToStr(const QDateTime& dt)
{
    if (!dt.isValid())
        return QString();
    QString s = DateToStr(dt.date());
    QTime t = dt.time();
    // Exact midnight is left out, so a pure date reads back as a date; TryStrToDateTime gives it
    // midnight again.
    if (t.hour() || t.minute() || t.second() || t.msec())
        s += QLatin1Char(' ') + TimeToStr(t);
    return s;
}

// Outer spaces are ignored and a leading "$" means hexadecimal: "$1F" gives 31.
std::optional<qint64> TryStrToInt64(const QString& s)
{
    QString t = s.trimmed();
    bool ok = false;
    qint64 v;
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

qint64 StrToInt64(const QString& s)
{
    auto v = TryStrToInt64(s);
    if (!v)
        Regional_::invalid(InvalidIntegerText(s));
    return *v;
}

int StrToInt(const QString& s)
{
    qint64 v = StrToInt64(s);
    // A number that fits 64 bits but not an int is refused with the same message: "3000000000"
    // raises rather than wraps.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Regional_::invalid(InvalidIntegerText(s));
    return int(v);
}

std::optional<double> TryStrToFloat(const QString& s)
{
    QString t = s.trimmed();
    // A point is refused outright. Otherwise "1.234", meant as a thousand and more, would be read
    // as a little over one.
    if (t.isEmpty() || t.contains(QLatin1Char('.')))
        return std::nullopt;
    t.replace(DecimalSeparator, QLatin1Char('.'));
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok || std::isnan(v) || std::isinf(v))
        return std::nullopt;
    return v;
}

double StrToFloat(const QString& s)
{
    auto v = TryStrToFloat(s);
    if (!v)
        Regional_::invalid(InvalidFloatText(s));
    return *v;
}

std::optional<Decimal> TryStrToDecimal(const QString& s)
{
    QString t = s.trimmed();
    if (t.contains(QLatin1Char('.')))
        return std::nullopt;
    if (t.contains(QLatin1Char('e')) || t.contains(QLatin1Char('E'))) {
        // Exponent forms come from floating point texts.
        auto f = TryStrToFloat(t);
        if (!f)
            return std::nullopt;
        try {
            // Taken at the largest scale so that small values keep their digits; normalized then
            // drops the padding zeros. An Exception from the conversion counts as an unreadable
            // text.
            return Decimal::fromDouble(*f, Decimal::MaxScale).normalized();
        } catch (const Exception&) {
            return std::nullopt;
        }
    }
    return Decimal::parse(t, DecimalSeparator);
}

Decimal StrToDecimal(const QString& s)
{
    auto v = TryStrToDecimal(s);
    if (!v)
        Regional_::invalid(InvalidFloatText(s));
    return *v;
}

// Accepts two or three parts with spaces around them. Without a year the reference year applies,
// so "29/2" is a date only when that year is a leap year.
std::optional<QDate> TryStrToDate(const QString& s, int referenceYear)
{
    QStringList parts = s.trimmed().split(DateSeparator);
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    bool ok1 = false, ok2 = false;
    int day = parts[0].trimmed().toInt(&ok1);
    int month = parts[1].trimmed().toInt(&ok2);
    if (!ok1 || !ok2)
        return std::nullopt;
    int year;
    if (parts.size() == 3) {
        year = Regional_::yearFromText(parts[2].trimmed(), referenceYear);
        if (year < 0)
            return std::nullopt;
    } else {
        year = referenceYear > 0 ? referenceYear : QDate::currentDate().year();
    }
    QDate d(year, month, day);
    if (!d.isValid() || year < 1)
        return std::nullopt;
    return d;
}

QDate StrToDate(const QString& s, int referenceYear)
{
    auto d = TryStrToDate(s, referenceYear);
    if (!d)
        Regional_::invalid(InvalidDateText(s));
    return *d;
}

std::optional<QTime> TryStrToTime(const QString& s)
{
    QString t = s.trimmed();
    int msec = 0;
    qsizetype dot = t.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        bool ok = false;
        QString frac = t.mid(dot + 1);
        // The fraction is padded or cut to three digits: ".5" is 500 ms, ".05" is 50 ms and
        // ".1239" is 123 ms.
        msec = frac.left(3).leftJustified(3, QLatin1Char('0')).toInt(&ok);
        if (!ok)
            return std::nullopt;
        t = t.left(dot);
    }
    QStringList parts = t.split(TimeSeparator);
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    // Seconds stay 0 when the text has only hours and minutes. QTime checks the ranges afterwards,
    // so "24:00" is refused.
    int v[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    QTime tm(v[0], v[1], v[2], msec);
    if (!tm.isValid())
        return std::nullopt;
    return tm;
}

QTime StrToTime(const QString& s)
{
    auto t = TryStrToTime(s);
    if (!t)
        Regional_::invalid(InvalidTimeText(s));
    return *t;
}

std::optional<QDateTime> TryStrToDateTime(const QString& s, int referenceYear)
{
    QString t = s.trimmed();
    // The first space parts date from time, so the date itself may not contain one. Extra spaces
    // before the time are trimmed by its reader.
    qsizetype sp = t.indexOf(QLatin1Char(' '));
    if (sp < 0) {
        auto d = TryStrToDate(t, referenceYear);
        if (!d)
            return std::nullopt;
        return makeDateTime(*d);
    }
    auto d = TryStrToDate(t.left(sp), referenceYear);
    auto tm = TryStrToTime(t.mid(sp + 1));
    if (!d || !tm)
        return std::nullopt;
    return makeDateTime(*d, *tm);
}

QDateTime StrToDateTime(const QString& s, int referenceYear)
{
    auto dt = TryStrToDateTime(s, referenceYear);
    if (!dt)
        Regional_::invalid(InvalidDateTimeText(s));
    return *dt;
}

QString InvalidIntegerText(const QString& s)
{
    return QStringLiteral("'%1' não é um número inteiro válido").arg(s);
}

QString InvalidFloatText(const QString& s)
{
    return QStringLiteral("'%1' não é um número válido (vírgula decimal, sem separador de milhar)").arg(s);
}

QString InvalidDateText(const QString& s)
{
    return QStringLiteral("'%1' não é uma data válida (dd/mm/aaaa)").arg(s);
}

QString InvalidTimeText(const QString& s)
{
    return QStringLiteral("'%1' não é uma hora válida (hh:mm:ss)").arg(s);
}

QString InvalidDateTimeText(const QString& s)
{
    return QStringLiteral("'%1' não é uma data e hora válida (dd/mm/aaaa hh:mm:ss)").arg(s);
}

// With UTC there is no daylight-saving gap, so each valid time exists on each day and comes back
// unchanged.
QDateTime makeDateTime(const QDate& d, const QTime& t)
{
    return QDateTime(d, t, Qt::UTC);
}

} // namespace Regional
