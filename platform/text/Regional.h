#pragma once
// The suite's fixed regional settings (decimal comma, "." for thousands,
// dd/mm/yyyy, hh:nn:ss) and the basic conversions that follow them. The
// machine's locale is never consulted.
#include "platform/decimal/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace Regional {

inline constexpr QChar DecimalSeparator = QLatin1Char(',');
inline constexpr QChar ThousandSeparator = QLatin1Char('.');
inline constexpr QChar DateSeparator = QLatin1Char('/');
inline constexpr QChar TimeSeparator = QLatin1Char(':');
// Two-digit years fall within 50 years either side of the reference year.
inline constexpr int TwoDigitYearCenturyWindow = 50;

QString IntToStr(qint64 v);
// 15 significant digits, decimal comma, exponent form "1,5E-7" for tiny or huge values.
QString FloatToStr(double v);
// Without trailing zero decimals: 12.50 -> "12,5", 7.0000 -> "7".
QString DecimalToStr(const Decimal& v);
QString DateToStr(const QDate& d);          // dd/mm/yyyy
QString DateDigits(const QDate& d);         // ddmmyyyy; empty for an invalid date
QString TimeToStr(const QTime& t);          // hh:nn:ss
QString DateTimeToStr(const QDateTime& dt); // date, and the time unless it is 00:00:00

// Readers. The Str* forms raise EConvertError in Portuguese, quoting the
// text: "'x' não é um número inteiro válido", "'x' não é um número válido
// (vírgula decimal, sem separador de milhar)", "'x' não é uma data válida
// (dd/mm/aaaa)", "'x' não é uma hora válida (hh:mm:ss)", "'x' não é uma data
// e hora válida (dd/mm/aaaa hh:mm:ss)".
std::optional<qint64> TryStrToInt64(const QString& s);
qint64 StrToInt64(const QString& s);
int StrToInt(const QString& s);
std::optional<double> TryStrToFloat(const QString& s);
double StrToFloat(const QString& s);
std::optional<Decimal> TryStrToDecimal(const QString& s);
Decimal StrToDecimal(const QString& s);
// d/m/y, d/m (reference year) and two-digit years; referenceYear 0 = this year.
std::optional<QDate> TryStrToDate(const QString& s, int referenceYear = 0);
QDate StrToDate(const QString& s, int referenceYear = 0);
std::optional<QTime> TryStrToTime(const QString& s);
QTime StrToTime(const QString& s);
std::optional<QDateTime> TryStrToDateTime(const QString& s, int referenceYear = 0);
QDateTime StrToDateTime(const QString& s, int referenceYear = 0);

// Those texts, for readers of other forms that refuse a text the same way.
QString InvalidIntegerText(const QString& s);
QString InvalidFloatText(const QString& s);
QString InvalidDateText(const QString& s);
QString InvalidTimeText(const QString& s);
QString InvalidDateTimeText(const QString& s);

// A date-time without time zone (Qt::UTC spec, never converted).
QDateTime makeDateTime(const QDate& d, const QTime& t = QTime(0, 0));

} // namespace Regional
