/*
 * Checks decimal parsing, rounding, arithmetic and conversion to and from double. The short cases
 * spell out the expected text, which shows the scale as well as the value. The two long loops
 * instead compare a conversion with a second route through text. Both draw their numbers from
 * fixed seeds, so a failure comes back on the next run.
 */
#include "platform/base/Exception.h"
#include "platform/decimal/Decimal.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

namespace DecimalTest_ {

// A text that does not parse fails the running test without stopping it, and a default Decimal
// stands in so that the remaining checks still run.
Decimal D(const char* s)
{
    auto d = Decimal::parse(QString::fromLatin1(s));
    EXPECT_TRUE(d.has_value()) << s;
    return d.value_or(Decimal());
}


TEST(Decimal, ParsesAndPrintsTheExtremesOfNumeric18_4)
{
    // At scale 4 this amount is the mantissa 9223372036854775807, the largest qint64; the negative
    // end reaches one unit further.
    EXPECT_EQ(D("922337203685477.5807").toString(), "922337203685477.5807");
    EXPECT_EQ(D("922337203685477.5807").mantissa(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(D("-922337203685477.5808").toString(), "-922337203685477.5808");
    EXPECT_EQ(D("-0.0001").toString(), "-0.0001");
}

TEST(Decimal, RejectsWhatIsNotANumber)
{
    // 9223372036854775808 is well formed but one above the largest qint64, so it is refused for
    // its size. 1e5 shows that exponents are not read.
    for (const char* s : {"", " ", "-", "1.2.3", "12a", "9223372036854775808", "1e5"})
        EXPECT_FALSE(Decimal::parse(QString::fromLatin1(s)).has_value()) << s;
    EXPECT_TRUE(Decimal::parse(QStringLiteral("12,5"), QLatin1Char(',')).has_value());
}

TEST(Decimal, RoundsEachWayAsAsked)
{
    // 2.345 lies midway between 2.34 and 2.35: half-even takes the even digit 4, while 2.355 goes
    // up to 2.36. -0.004 loses its sign on becoming zero.
    struct Case {
        const char* in;
        int scale;
        RoundingMode mode;
        const char* out;
    } cases[] = {
        {"2.345", 2, RoundingMode::HalfAwayFromZero, "2.35"},
        {"-2.345", 2, RoundingMode::HalfAwayFromZero, "-2.35"},
        {"2.345", 2, RoundingMode::HalfEven, "2.34"},
        {"2.355", 2, RoundingMode::HalfEven, "2.36"},
        {"-2.345", 2, RoundingMode::HalfEven, "-2.34"},
        {"2.3449", 2, RoundingMode::HalfAwayFromZero, "2.34"},
        {"2.349", 2, RoundingMode::TowardZero, "2.34"},
        {"-0.004", 2, RoundingMode::HalfAwayFromZero, "0.00"},
        {"7", 3, RoundingMode::HalfAwayFromZero, "7.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(D(c.in).rescaled(c.scale, c.mode).toString(), c.out) << c.in;
}

// In the last product twelve decimals would need 24 digits. Seven are kept, which leaves a
// 19-digit mantissa that still fits a qint64.
TEST(Decimal, ArithmeticIsExactAndOverflowIsReported)
{
    EXPECT_EQ((D("0.1") + D("0.2")).toString(), "0.3");
    EXPECT_EQ((D("10.25") - D("0.255")).toString(), "9.995");
    EXPECT_EQ((D("1.5") * D("2.25")).toString(), "3.375");
    // The third argument is the scale of the quotient. -0.666... becomes -0.67, so the default is
    // not truncation.
    EXPECT_EQ(Decimal::divide(D("10"), D("3"), 4).toString(), "3.3333");
    EXPECT_EQ(Decimal::divide(D("-2"), D("3"), 2).toString(), "-0.67");
    EXPECT_TRUE(D("1.50") == D("1.5"));
    EXPECT_TRUE(D("-0.0001") < D("0"));
    EXPECT_THROW(D("922337203685477.5807") + D("0.0001"), EOverflow);
    EXPECT_THROW(Decimal::divide(D("1"), D("0"), 2), EOverflow);
    // Large products give up decimals before they give up digits.
    EXPECT_EQ((D("123456789.123456") * D("1000.123456")).toString(), "123472030604.8140254");
}

TEST(Decimal, ConvertsDoublesByTheirShortestText)
{
    EXPECT_EQ(Decimal::fromDouble(0.125, 2).toString(), "0.13");
    // The double nearest 1.005 lies slightly below it, and rounding its exact value would give
    // 1.00. Its shortest text is 1.005, a tie that goes up.
    EXPECT_EQ(Decimal::fromDouble(1.005, 2).toString(), "1.01");
    EXPECT_EQ(Decimal::fromDouble(-2.5, 0).toString(), "-3");
    EXPECT_EQ(Decimal::fromDouble(0.0, 4).toString(), "0.0000");
    EXPECT_EQ(Decimal::fromDouble(-0.0, 2).toString(), "0.00");
    EXPECT_EQ(Decimal::fromDouble(-0.00005, 4).toString(), "-0.0001");
    EXPECT_EQ(Decimal::fromDouble(1e-30, 4).toString(), "0.0000");
    EXPECT_THROW(Decimal::fromDouble(1e300, 4), EOverflow);
    // Read from the shortest text even where the double lies below it.
    EXPECT_EQ(Decimal::fromDouble(2.675, 2).toString(), "2.68");
    EXPECT_EQ(Decimal::fromDouble(-1234.56, 4).toString(), "-1234.5600");
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2, 4).toString(), "0.3000");
    EXPECT_EQ(Decimal::fromDouble(1234.5678, 3).toString(), "1234.568");
    EXPECT_EQ(Decimal::fromDouble(8589934592.25, 4).toString(), "8589934592.2500");
    EXPECT_EQ(Decimal::fromDouble(99999999999.9999, 4).toString(), "99999999999.9999");
    EXPECT_DOUBLE_EQ(D("1234.5678").toDouble(), 1234.5678);
}

// Any double, cents or not, at its neighbours too, becomes what its shortest
// text reads as once rounded to the scale.
TEST(Decimal, ConvertsEveryDoubleAsItsShortestTextReads)
{
    // The reference route: to_chars without a precision writes the fewest digits that read back as
    // the same double, and the fixed form avoids exponents, which parse refuses.
    auto pelaTexto = [](double v, int escala) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        return Decimal::parse(QString::fromLatin1(buf, int(r.ptr - buf))).value().rescaled(escala);
    };
    std::mt19937_64 gerador(20261228);
    // Shifts of 8 to 59 leave from 56 down to 5 bits, so large and small magnitudes both occur;
    // the lowest bit is set to keep zero out.
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes from a few units of the scale to 10^14.
        const qint64 unidades = qint64((gerador() >> (8 + i % 52)) | 1) * (i % 2 ? 1 : -1);
        const double base = double(unidades) / (i % 3 == 0 ? 10000.0 : 100.0);
        for (const double v : {base, std::nextafter(base, 1e300), std::nextafter(base, -1e300), base / 7})
            for (const int escala : {0, 2, 4})
                ASSERT_EQ(Decimal::fromDouble(v, escala).toString(), pelaTexto(v, escala).toString()) << v;
    }
}

// A decimal becomes the double nearest to it, the very one its text reads
// as, whatever its mantissa and scale.
TEST(Decimal, ConvertsToTheDoubleItsTextReadsAs)
{
    const char* const casos[] = {"0",
                                 "0.1",
                                 "-0.3",
                                 "1.005",
                                 "0.000000000000000001",
                                 "123456789.123456789",
                                 "-9007199254740.991",
                                 "9007199254740.992",
                                 "922337203685477.5807",
                                 "-922337203685477.5808",
                                 "9.223372036854775807",
                                 "0.999999999999999999",
                                 "4503599627370496.5"};
    for (const char* c : casos) {
        const QString texto = QString::fromLatin1(c);
        // Exact equality is meant: EXPECT_DOUBLE_EQ would accept a result a few steps away from
        // the nearest double.
        EXPECT_EQ(D(c).toDouble(), texto.toDouble()) << c;
    }
    // Every scale, mantissas of every size on either side of 2^53.
    quint64 x = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // With 1 to 63 bits the masked value stays within the positive qint64 range, so giving it
        // a sign cannot overflow.
        const int bits = 1 + int(x % 63);
        const qint64 mantissa = qint64((x >> 1) & ((quint64(1) << bits) - 1)) * ((x & 1) ? -1 : 1);
        const Decimal d(mantissa, int((x >> 8) % (Decimal::MaxScale + 1)));
        ASSERT_EQ(d.toDouble(), d.toString().toDouble()) << d.toString().toStdString();
    }
}

} // namespace DecimalTest_
