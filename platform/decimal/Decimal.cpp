#include "platform/decimal/Decimal.h"

#include "platform/base/Exception.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Decimal_ {

using i128 = __int128;

constexpr qint64 kPow10[19] = {1LL,
                               10LL,
                               100LL,
                               1000LL,
                               10000LL,
                               100000LL,
                               1000000LL,
                               10000000LL,
                               100000000LL,
                               1000000000LL,
                               10000000000LL,
                               100000000000LL,
                               1000000000000LL,
                               10000000000000LL,
                               100000000000000LL,
                               1000000000000000LL,
                               10000000000000000LL,
                               100000000000000000LL,
                               1000000000000000000LL};

i128 pow10_128(int n)
{
    i128 r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

bool fits64(i128 v)
{
    return v >= std::numeric_limits<qint64>::min() && v <= std::numeric_limits<qint64>::max();
}

// Divides v by d (> 0) rounding as asked.
i128 divRound(i128 v, i128 d, RoundingMode mode)
{
    i128 q = v / d;
    i128 r = v % d;
    if (r == 0)
        return q;
    i128 absR = r < 0 ? -r : r;
    i128 twice = absR * 2;
    bool away = false;
    switch (mode) {
    case RoundingMode::TowardZero:
        away = false;
        break;
    case RoundingMode::HalfAwayFromZero:
        away = twice >= d;
        break;
    case RoundingMode::HalfEven:
        away = twice > d || (twice == d && (q % 2 != 0));
        break;
    }
    if (away)
        q += (v < 0) ? -1 : 1;
    return q;
}

[[noreturn]] void overflow()
{
    throw EOverflow(QStringLiteral("Estouro de capacidade em valor decimal"));
}

Decimal make(i128 mantissa, int scale)
{
    if (!fits64(mantissa))
        overflow();
    return Decimal(static_cast<qint64>(mantissa), scale);
}

// Brings both mantissas to the larger scale.
void align(const Decimal& a, const Decimal& b, i128& ma, i128& mb, int& scale)
{
    scale = std::max(a.scale(), b.scale());
    ma = static_cast<i128>(a.mantissa()) * kPow10[scale - a.scale()];
    mb = static_cast<i128>(b.mantissa()) * kPow10[scale - b.scale()];
}

} // namespace Decimal_

Decimal::Decimal(qint64 mantissa, int scale) : m_mantissa(mantissa), m_scale(static_cast<qint8>(scale))
{
    if (scale < 0 || scale > MaxScale)
        throw EOverflow(QStringLiteral("Escala decimal fora do intervalo: %1").arg(scale));
}

Decimal Decimal::fromDouble(double v, int scale, RoundingMode mode)
{
    if (!std::isfinite(v))
        throw EConvertError(QStringLiteral("Valor numérico inválido"));
    if (v == 0) // the text of either zero reads as 0
        return Decimal().rescaled(scale, mode);
    // Amounts of cents: when a multiple of 10^-scale reads as v, it is v's
    // shortest text, as no two such multiples read as one double this small.
    if (scale >= 0 && scale <= 4 && std::fabs(v) < 8589934592.0) { // 2^33: half a unit of v is far below 10^-4
        const double unidades = double(Decimal_::kPow10[scale]);
        const double r = std::nearbyint(v * unidades);
        if (r / unidades == v)
            return Decimal(qint64(r), scale);
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (res.ec != std::errc())
        Decimal_::overflow();
    // Shortest round-trip text in fixed notation, then exact parsing; the
    // text stays on the stack, as dataset columns of doubles read it per row.
    char16_t text[sizeof buf];
    const qsizetype n = res.ptr - buf;
    for (qsizetype i = 0; i < n; ++i)
        text[i] = char16_t(buf[i]);
    // Fixed notation of tiny values can carry many decimals: parse rounds them.
    auto d = parse(QStringView(text, n));
    if (!d)
        Decimal_::overflow();
    return d->rescaled(scale, mode);
}

std::optional<Decimal> Decimal::parse(QStringView text, QChar point)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool negative = false;
    if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) {
        negative = text[0] == QLatin1Char('-');
        ++i;
    }
    Decimal_::i128 mant = 0;
    int scale = 0;
    int digits = 0;
    bool seenPoint = false;
    bool roundUp = false; // first dropped decimal >= 5
    bool dropped = false;
    const Decimal_::i128 limit = static_cast<Decimal_::i128>(std::numeric_limits<qint64>::max()) * 10;
    for (; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == point && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        int dgt = c.unicode() - '0';
        ++digits;
        if (seenPoint && scale == MaxScale) {
            if (!dropped) {
                roundUp = dgt >= 5;
                dropped = true;
            }
            continue;
        }
        mant = mant * 10 + dgt;
        if (mant > limit)
            return std::nullopt;
        if (seenPoint)
            ++scale;
    }
    if (digits == 0)
        return std::nullopt;
    if (roundUp)
        mant += 1;
    if (negative)
        mant = -mant;
    if (!Decimal_::fits64(mant))
        return std::nullopt;
    return Decimal(static_cast<qint64>(mant), scale);
}

QString Decimal::toString(QChar point) const
{
    // Works on the magnitude as unsigned so that the minimum value prints.
    quint64 mag = m_mantissa < 0 ? quint64(0) - quint64(m_mantissa) : quint64(m_mantissa);
    QString digits = QString::number(mag);
    if (m_scale > 0) {
        if (digits.size() <= m_scale)
            digits = QString(m_scale - digits.size() + 1, QLatin1Char('0')) + digits;
        digits.insert(digits.size() - m_scale, point);
    }
    if (m_mantissa < 0)
        digits.prepend(QLatin1Char('-'));
    return digits;
}

double Decimal::toDouble() const
{
    // A mantissa that a double holds exactly over a power of ten that it
    // holds exactly: the one division is rounded once, to the double nearest
    // the decimal, as reading its text is. Wider mantissas go through text.
    constexpr qint64 kExata = qint64(1) << 53;
    if (m_mantissa > -kExata && m_mantissa < kExata)
        return double(m_mantissa) / double(Decimal_::kPow10[m_scale]);
    return toString().toDouble();
}

qint64 Decimal::toInt64(RoundingMode mode) const
{
    return static_cast<qint64>(Decimal_::divRound(m_mantissa, Decimal_::kPow10[m_scale], mode));
}

Decimal Decimal::rescaled(int newScale, RoundingMode mode) const
{
    if (newScale < 0 || newScale > MaxScale)
        throw EOverflow(QStringLiteral("Escala decimal fora do intervalo: %1").arg(newScale));
    if (newScale == m_scale)
        return *this;
    if (newScale > m_scale)
        return Decimal_::make(static_cast<Decimal_::i128>(m_mantissa) * Decimal_::kPow10[newScale - m_scale], newScale);
    return Decimal_::make(Decimal_::divRound(m_mantissa, Decimal_::kPow10[m_scale - newScale], mode), newScale);
}

Decimal Decimal::normalized() const
{
    qint64 m = m_mantissa;
    int s = m_scale;
    while (s > 0 && m % 10 == 0) {
        m /= 10;
        --s;
    }
    return Decimal(m, s);
}

Decimal Decimal::abs() const
{
    return m_mantissa < 0 ? -*this : *this;
}

Decimal Decimal::operator-() const
{
    return Decimal_::make(-static_cast<Decimal_::i128>(m_mantissa), m_scale);
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    Decimal_::i128 ma, mb;
    int s;
    Decimal_::align(a, b, ma, mb, s);
    return Decimal_::make(ma + mb, s);
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    Decimal_::i128 ma, mb;
    int s;
    Decimal_::align(a, b, ma, mb, s);
    return Decimal_::make(ma - mb, s);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    Decimal_::i128 p = static_cast<Decimal_::i128>(a.mantissa()) * b.mantissa();
    int s = a.scale() + b.scale();
    int floor = std::max(a.scale(), b.scale());
    int target = std::min(s, Decimal::MaxScale);
    // Lower the scale until the mantissa fits, rounding once.
    while (target > floor && !Decimal_::fits64(Decimal_::divRound(p, Decimal_::pow10_128(s - target), RoundingMode::HalfAwayFromZero)))
        --target;
    return Decimal_::make(Decimal_::divRound(p, Decimal_::pow10_128(s - target), RoundingMode::HalfAwayFromZero), target);
}

Decimal Decimal::divide(const Decimal& a, const Decimal& b, int scale, RoundingMode mode)
{
    if (b.isZero())
        throw EOverflow(QStringLiteral("Divisão por zero"));
    if (scale < 0 || scale > MaxScale)
        throw EOverflow(QStringLiteral("Escala decimal fora do intervalo: %1").arg(scale));
    // a/b = (ma / 10^sa) / (mb / 10^sb); result mantissa = ma * 10^(scale + sb - sa) / mb
    int e = scale + b.scale() - a.scale();
    Decimal_::i128 num = a.mantissa();
    Decimal_::i128 den = b.mantissa();
    if (e >= 0) {
        // When this overflows 128 bits the quotient cannot fit 64 bits either.
        if (__builtin_mul_overflow(num, Decimal_::pow10_128(e), &num))
            Decimal_::overflow();
    } else {
        den *= Decimal_::pow10_128(-e);
    }
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return Decimal_::make(Decimal_::divRound(num, den, mode), scale);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    Decimal_::i128 ma, mb;
    int s;
    Decimal_::align(a, b, ma, mb, s);
    if (ma < mb)
        return std::strong_ordering::less;
    if (ma > mb)
        return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}
