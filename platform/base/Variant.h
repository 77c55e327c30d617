#pragma once
// A field or parameter value: null or one of the platform's scalar types.
// Date-times carry no time zone: they are wall-clock values as stored
// (kept as QDateTime in Qt::UTC so that no local-time conversion ever applies).
#include "platform/decimal/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <variant>

class Variant {
public:
    enum class Type : quint8 { Null, Bool, Int, Float, Decimal, String, Bytes, Date, Time, DateTime };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool v) : m_v(v) {}
    Variant(int v) : m_v(qint64(v)) {}
    Variant(qint64 v) : m_v(v) {}
    Variant(long v) : m_v(qint64(v)) {}
    Variant(double v) : m_v(v) {}
    Variant(const Decimal& v) : m_v(v) {}
    Variant(const QString& v) : m_v(v) {}
    Variant(QString&& v) : m_v(std::move(v)) {}
    Variant(const char* utf8) : m_v(QString::fromUtf8(utf8)) {}
    Variant(const QByteArray& v) : m_v(v) {}
    Variant(QByteArray&& v) : m_v(std::move(v)) {}
    Variant(const QDate& v) { if (v.isValid()) m_v = v; }
    Variant(const QTime& v) { if (v.isValid()) m_v = v; }
    Variant(const QDateTime& v);

    Type type() const { return static_cast<Type>(m_v.index()); }
    bool isNull() const { return m_v.index() == 0; }
    bool isNumeric() const { auto t = type(); return t == Type::Int || t == Type::Float || t == Type::Decimal; }

    // Exact access; the caller checks type() first.
    bool boolValue() const { return std::get<bool>(m_v); }
    qint64 intValue() const { return std::get<qint64>(m_v); }
    double floatValue() const { return std::get<double>(m_v); }
    const Decimal& decimalValue() const { return std::get<Decimal>(m_v); }
    const QString& stringValue() const { return std::get<QString>(m_v); }
    const QByteArray& bytesValue() const { return std::get<QByteArray>(m_v); }
    const QDate& dateValue() const { return std::get<QDate>(m_v); }
    const QTime& timeValue() const { return std::get<QTime>(m_v); }
    const QDateTime& dateTimeValue() const { return std::get<QDateTime>(m_v); }

    // Conversions with the suite's regional rules (decimal comma, dd/mm/yyyy).
    // Null gives "", 0, false or an invalid date. A text that cannot be read
    // raises EConvertError with the platform's wording.
    QString toString() const;
    qint64 toInt64() const;
    double toDouble() const;
    Decimal toDecimal(int scale = 4) const;
    bool toBool() const;
    QDate toDate() const;
    QTime toTime() const;
    QDateTime toDateTime() const;
    QByteArray toBytes() const;

    // Equality of values: numbers compare across kinds, texts exactly.
    friend bool operator==(const Variant& a, const Variant& b);
    // Total order used by indexes and sorting: null first, then by value.
    static int compare(const Variant& a, const Variant& b, bool caseInsensitive = false);

    static QString typeName(Type t);

private:
    std::variant<std::monostate, bool, qint64, double, Decimal, QString, QByteArray, QDate, QTime, QDateTime> m_v;
};
