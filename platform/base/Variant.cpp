#include "platform/base/Variant.h"

#include "platform/base/Exception.h"
#include "platform/text/Codec.h"
#include "platform/text/Regional.h"

#include <cmath>

Variant::Variant(const QDateTime& v)
{
    if (v.isValid())
        m_v = v.timeSpec() == Qt::UTC ? v : QDateTime(v.date(), v.time(), Qt::UTC);
}

QString Variant::typeName(Type t)
{
    switch (t) {
    case Type::Null: return QStringLiteral("Null");
    case Type::Bool: return QStringLiteral("Boolean");
    case Type::Int: return QStringLiteral("Integer");
    case Type::Float: return QStringLiteral("Float");
    case Type::Decimal: return QStringLiteral("BCD");
    case Type::String: return QStringLiteral("String");
    case Type::Bytes: return QStringLiteral("Bytes");
    case Type::Date: return QStringLiteral("Date");
    case Type::Time: return QStringLiteral("Time");
    case Type::DateTime: return QStringLiteral("DateTime");
    }
    return QString();
}

namespace Variant_ {

[[noreturn]] void cannotConvert(Variant::Type from, const char* to)
{
    throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                            .arg(Variant::typeName(from), QLatin1String(to)));
}

} // namespace Variant_

QString Variant::toString() const
{
    switch (type()) {
    case Type::Null: return QString();
    case Type::Bool: return boolValue() ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Int: return Regional::IntToStr(intValue());
    case Type::Float: return Regional::FloatToStr(floatValue());
    case Type::Decimal: return Regional::DecimalToStr(decimalValue());
    case Type::String: return stringValue();
    case Type::Bytes: return Codec::fromCp1252(bytesValue());
    case Type::Date: return Regional::DateToStr(dateValue());
    case Type::Time: return Regional::TimeToStr(timeValue());
    case Type::DateTime: return Regional::DateTimeToStr(dateTimeValue());
    }
    return QString();
}

qint64 Variant::toInt64() const
{
    switch (type()) {
    case Type::Null: return 0;
    case Type::Bool: return boolValue() ? 1 : 0;
    case Type::Int: return intValue();
    case Type::Float: {
        double r = std::round(floatValue()); // rounds half away from zero
        if (!(r >= -9.2233720368547758e18 && r < 9.2233720368547758e18))
            Variant_::cannotConvert(type(), "Int64");
        return qint64(r);
    }
    case Type::Decimal: return decimalValue().toInt64(RoundingMode::HalfAwayFromZero);
    case Type::String: return Regional::StrToInt64(stringValue());
    default: Variant_::cannotConvert(type(), "Int64");
    }
}

double Variant::toDouble() const
{
    switch (type()) {
    case Type::Null: return 0;
    case Type::Bool: return boolValue() ? 1 : 0;
    case Type::Int: return double(intValue());
    case Type::Float: return floatValue();
    case Type::Decimal: return decimalValue().toDouble();
    case Type::String: return Regional::StrToFloat(stringValue());
    default: Variant_::cannotConvert(type(), "Double");
    }
}

Decimal Variant::toDecimal(int scale) const
{
    switch (type()) {
    case Type::Null: return Decimal(0, scale);
    case Type::Bool: return Decimal(boolValue() ? 1 : 0, 0).rescaled(scale);
    case Type::Int: return Decimal(intValue(), 0).rescaled(scale);
    case Type::Float: return Decimal::fromDouble(floatValue(), scale);
    case Type::Decimal: return decimalValue().rescaled(scale);
    case Type::String: return Regional::StrToDecimal(stringValue()).rescaled(scale);
    default: Variant_::cannotConvert(type(), "BCD");
    }
}

bool Variant::toBool() const
{
    switch (type()) {
    case Type::Null: return false;
    case Type::Bool: return boolValue();
    case Type::Int: return intValue() != 0;
    case Type::Float: return floatValue() != 0;
    case Type::Decimal: return !decimalValue().isZero();
    case Type::String: {
        QString s = stringValue().trimmed().toUpper();
        if (s == QLatin1String("TRUE") || s == QLatin1String("T") || s == QLatin1String("S") || s == QLatin1String("1"))
            return true;
        if (s == QLatin1String("FALSE") || s == QLatin1String("F") || s == QLatin1String("N") || s == QLatin1String("0")
            || s.isEmpty())
            return false;
        throw EConvertError(QStringLiteral("'%1' não é um valor lógico válido").arg(stringValue()));
    }
    default: Variant_::cannotConvert(type(), "Boolean");
    }
}

QDate Variant::toDate() const
{
    switch (type()) {
    case Type::Null: return QDate();
    case Type::Date: return dateValue();
    case Type::DateTime: return dateTimeValue().date();
    case Type::String: return stringValue().trimmed().isEmpty() ? QDate() : Regional::StrToDate(stringValue());
    default: Variant_::cannotConvert(type(), "Date");
    }
}

QTime Variant::toTime() const
{
    switch (type()) {
    case Type::Null: return QTime();
    case Type::Time: return timeValue();
    case Type::DateTime: return dateTimeValue().time();
    case Type::String: return stringValue().trimmed().isEmpty() ? QTime() : Regional::StrToTime(stringValue());
    default: Variant_::cannotConvert(type(), "Time");
    }
}

QDateTime Variant::toDateTime() const
{
    switch (type()) {
    case Type::Null: return QDateTime();
    case Type::Date: return Regional::makeDateTime(dateValue());
    case Type::Time: return Regional::makeDateTime(QDate(1899, 12, 30), timeValue());
    case Type::DateTime: return dateTimeValue();
    case Type::String:
        return stringValue().trimmed().isEmpty() ? QDateTime() : Regional::StrToDateTime(stringValue());
    default: Variant_::cannotConvert(type(), "DateTime");
    }
}

QByteArray Variant::toBytes() const
{
    switch (type()) {
    case Type::Null: return QByteArray();
    case Type::Bytes: return bytesValue();
    case Type::String: return Codec::toCp1252(stringValue());
    default: return Codec::toCp1252(toString());
    }
}

namespace Variant_ {

int cmpNumeric(const Variant& a, const Variant& b)
{
    using T = Variant::Type;
    if (a.type() == T::Float || b.type() == T::Float) {
        double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    Decimal x = a.type() == T::Decimal ? a.decimalValue() : Decimal::fromInt(a.toInt64());
    Decimal y = b.type() == T::Decimal ? b.decimalValue() : Decimal::fromInt(b.toInt64());
    auto c = x <=> y;
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

template <class X>
int cmp3(const X& a, const X& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace Variant_

int Variant::compare(const Variant& a, const Variant& b, bool caseInsensitive)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    bool numA = a.isNumeric() || a.type() == Type::Bool;
    bool numB = b.isNumeric() || b.type() == Type::Bool;
    if (numA && numB)
        return Variant_::cmpNumeric(a, b);
    if (a.type() == b.type()) {
        switch (a.type()) {
        case Type::String: {
            int c = a.stringValue().compare(b.stringValue(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        case Type::Bytes: return Variant_::cmp3(a.bytesValue(), b.bytesValue());
        case Type::Date: return Variant_::cmp3(a.dateValue(), b.dateValue());
        case Type::Time: return Variant_::cmp3(a.timeValue(), b.timeValue());
        case Type::DateTime: return Variant_::cmp3(a.dateTimeValue(), b.dateTimeValue());
        default: break;
        }
    }
    if ((a.type() == Type::Date || a.type() == Type::DateTime) && (b.type() == Type::Date || b.type() == Type::DateTime))
        return Variant_::cmp3(a.toDateTime(), b.toDateTime());
    // Mixed kinds: compare their texts.
    int c = a.toString().compare(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool operator==(const Variant& a, const Variant& b)
{
    if (a.type() == b.type()) {
        switch (a.type()) {
        case Variant::Type::Null: return true;
        case Variant::Type::String: return a.stringValue() == b.stringValue();
        case Variant::Type::Bytes: return a.bytesValue() == b.bytesValue();
        default: break;
        }
    }
    if (a.isNull() || b.isNull())
        return false;
    try {
        return Variant::compare(a, b) == 0;
    } catch (const Exception&) {
        return false;
    }
}
