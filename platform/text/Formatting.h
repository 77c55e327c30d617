#pragma once
// Number and date patterns of the platform (display formats of fields, report
// masks), with the suite's fixed regional settings.
#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QString>

namespace Regional {

inline constexpr const char* CurrencyString = "R$";

// Patterns such as "#,0.00;-#,0.00", "0.00%", "000": up to three sections
// (positive;negative;zero), '0' and '#' digit places, '.' the decimal point,
// ',' thousands grouping, "..." or '...' literal text, any other character
// literal (a '%' is printed, the value is not scaled). Rounds half away from
// zero. An empty pattern gives FloatToStr / DecimalToStr.
QString FormatFloat(const QString& pattern, double value);
QString FormatDecimal(const QString& pattern, const Decimal& value);

// The currency form of amounts: "R$ 1.234,50", "-R$ 0,75".
QString CurrencyToStr(const Decimal& value);

// Date and time patterns: d dd ddd dddd ddddd, m mm mmm mmmm (minutes after
// h), yy yyyy, h hh, n nn, s ss, z zzz, am/pm, c, t, tt, '/' and ':' as the
// regional separators, "..." literal. Portuguese day and month names.
QString FormatDateTime(const QString& pattern, const QDateTime& value);

} // namespace Regional
