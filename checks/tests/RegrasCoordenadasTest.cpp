// The coordinate rules without a database: how a coordinate text reads, the
// range test with both ends included, and MG's inverted bounds.
#include "checks/RegrasCoordenadas.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>
#include <optional>

namespace RegrasCoordenadasTest_ {

using RegrasCoordenadas::Dentro;
using RegrasCoordenadas::LeCoordenada;
using RegrasCoordenadas::TextoIntervalo;

// The year is fixed, so the cases vary by state alone.
TContextoRegras Estado(const char* uf) { return {QString::fromLatin1(uf), QStringLiteral("2026")}; }

// Comma and point both serve as decimal separator and blanks around the number are dropped. A
// second separator, as in "-19,5,0", makes the text unreadable.
TEST(RegrasCoordenadas, CoordinateTextsRead)
{
    EXPECT_DOUBLE_EQ(LeCoordenada(QStringLiteral("-19,50000")), -19.5);
    EXPECT_DOUBLE_EQ(LeCoordenada(QStringLiteral("-19.50000")), -19.5);
    EXPECT_DOUBLE_EQ(LeCoordenada(QStringLiteral("  -19,5  ")), -19.5);
    EXPECT_DOUBLE_EQ(LeCoordenada(QStringLiteral("48,1")), 48.1);
    // Read to the nearest double, plain or in another notation.
    struct Exato {
        const char* texto;
        double valor;
    };
    // Compared with EXPECT_EQ, which allows no rounding slack, unlike the checks above.
    // "-43,9999999999999999" expects -44.0 because doubles near 44 lie about 7e-15 apart, far more
    // than the missing 1e-16.
    for (const Exato& c : {Exato{"-19.123456789012345", -19.123456789012345}, Exato{"-43,9999999999999999", -44.0},
                           Exato{"0.1", 0.1}, Exato{".5", 0.5}, Exato{"5.", 5.0}, Exato{"-0", -0.0},
                           Exato{"+19.5", 19.5}, Exato{"-1.95e1", -19.5}, Exato{"1E-3", 0.001}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(LeCoordenada(QString::fromLatin1(c.texto)), c.valor);
    }
    // Forms that a lenient number parser may accept are listed too: hexadecimal, infinity,
    // not-a-number, a value beyond the range of double and digits outside ASCII. They have to
    // raise, not yield a number.
    for (const char* t : {"abc", "-19,5,0", "19°30'", "--19", "-", ".", "1-9", "19.5-", "0x1A", "1e999", "inf", "nan",
                          "١٩"}) {
        SCOPED_TRACE(t);
        // Decoded as UTF-8 because the degree sign and the non-ASCII digits take more than one
        // byte.
        EXPECT_THROW(LeCoordenada(QString::fromUtf8(t)), EConvertError);
    }
}

struct Caso {
    const char* uf;
    double coordenada;
    // Empty stands for a bound that was not stored, which is different from a bound of zero.
    std::optional<double> minima, maxima; // as stored
    bool dentro;
};

// For MG the stored 19.4 and 19.6 change sign and therefore also places: the stored minimum
// becomes the upper end -19.4. That is why 19.5, which lies between the stored numbers, is
// outside, and -19.5 is inside.
TEST(RegrasCoordenadas, InsideTheStoredRange)
{
    const Caso casos[] = {
        // Any state: the bounds as stored, both ends included.
        {"SP", -19.5, -19.6, -19.4, true},
        {"SP", -19.6, -19.6, -19.4, true},
        {"SP", -19.4, -19.6, -19.4, true},
        {"SP", -19.60001, -19.6, -19.4, false},
        {"SP", -19.39999, -19.6, -19.4, false},
        {"SP", 19.5, -19.6, -19.4, false},
        {"RR", 2.8, 2.7, 2.9, true},
        // MG keeps the bounds with the sign inverted: the real range is -19.6 to -19.4.
        {"MG", -19.5, 19.4, 19.6, true},
        {"MG", 19.5, 19.4, 19.6, false},
        {"MG", -19.6, 19.4, 19.6, true},
        {"MG", -19.4, 19.4, 19.6, true},
        {"MG", -19.61, 19.4, 19.6, false},
        {"MG", -19.39, 19.4, 19.6, false},
        // A bound left empty holds nothing.
        {"SP", -19.5, std::nullopt, -19.4, false},
        {"SP", -19.5, -19.6, std::nullopt, false},
        {"MG", -19.5, std::nullopt, std::nullopt, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.uf << " " << c.coordenada);
        EXPECT_EQ(Dentro(Estado(c.uf), c.coordenada, c.minima, c.maxima), c.dentro);
    }
}

// The text shows the real range, smaller value first. MG's 44.05 and 44.25 are printed as -44,25
// and -44,05, so the bounds swap as well as change sign. Decimals use a comma with no padding
// zeros, and a missing bound leaves its place blank.
TEST(RegrasCoordenadas, RangeTexts)
{
    EXPECT_EQ(TextoIntervalo(Estado("SP"), QStringLiteral("Latitude"), -19.6, -19.4),
              QStringLiteral("Latitude entre: -19,6 e -19,4"));
    EXPECT_EQ(TextoIntervalo(Estado("MG"), QStringLiteral("Latitude"), 19.4, 19.6),
              QStringLiteral("Latitude entre: -19,6 e -19,4"));
    EXPECT_EQ(TextoIntervalo(Estado("MG"), QStringLiteral("Longitude"), 44.05, 44.25),
              QStringLiteral("Longitude entre: -44,25 e -44,05"));
    EXPECT_EQ(TextoIntervalo(Estado("RS"), QStringLiteral("Longitude"), -51.23456, -51.1),
              QStringLiteral("Longitude entre: -51,23456 e -51,1"));
    EXPECT_EQ(TextoIntervalo(Estado("SP"), QStringLiteral("Latitude"), std::nullopt, -19.4),
              QStringLiteral("Latitude entre:  e -19,4"));
}

} // namespace RegrasCoordenadasTest_
