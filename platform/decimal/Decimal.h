#pragma once
// Exact decimal amount: a signed 64-bit mantissa and a scale of 0..18 decimal
// places (value = mantissa / 10^scale). Intermediates use 128 bits; every
// rounding is explicit. Never use double for money.
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

enum class RoundingMode {
    HalfAwayFromZero, // 2.5 -> 3, -2.5 -> -3 (the usual one for amounts)
    HalfEven,         // 2.5 -> 2, 3.5 -> 4 (bankers' rounding)
    TowardZero,       // truncation
};

class Decimal {
public:
    static constexpr int MaxScale = 18;

    constexpr Decimal() = default;
    Decimal(qint64 mantissa, int scale);

    static Decimal fromInt(qint64 v) { return Decimal(v, 0); }
    // The shortest text that reads back as v, then rounded to `scale` places.
    static Decimal fromDouble(double v, int scale, RoundingMode mode = RoundingMode::HalfAwayFromZero);
    // [blanks][+|-]digits[<point>digits][blanks]; more than 18 decimals are rounded
    // half away from zero. Empty text, other characters or overflow: nullopt.
    static std::optional<Decimal> parse(QStringView text, QChar point = QLatin1Char('.'));

    qint64 mantissa() const { return m_mantissa; }
    int scale() const { return m_scale; }

    // Always shows exactly scale() decimals: "-0.0001", "12.50", "7".
    QString toString(QChar point = QLatin1Char('.')) const;
    double toDouble() const;
    qint64 toInt64(RoundingMode mode = RoundingMode::TowardZero) const;

    // Same value with newScale decimals; throws EOverflow when it does not fit.
    Decimal rescaled(int newScale, RoundingMode mode = RoundingMode::HalfAwayFromZero) const;
    // Drops trailing zero decimals.
    Decimal normalized() const;

    bool isZero() const { return m_mantissa == 0; }
    int sign() const { return m_mantissa > 0 ? 1 : (m_mantissa < 0 ? -1 : 0); }
    Decimal abs() const;
    Decimal operator-() const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    // Exact when the sum of scales is at most 18 and the product fits; otherwise
    // rounded half away from zero to the largest scale that fits (not below the
    // larger operand scale), else EOverflow.
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    // a / b with `scale` decimals; EOverflow on division by zero or overflow.
    static Decimal divide(const Decimal& a, const Decimal& b, int scale,
                          RoundingMode mode = RoundingMode::HalfAwayFromZero);

    // Compares values, not representations: 1.5 == 1.50.
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    qint64 m_mantissa = 0;
    qint8 m_scale = 0;
};
