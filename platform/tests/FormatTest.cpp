/*
 * Checks the text that masks give for numbers and dates, mainly in tables of mask, value and
 * expected text. Without explicit separators the decimals follow a comma, thousands a point, and
 * names are Portuguese. Doubles and decimals round differently: 0.285 gives 0,28 as a double and
 * 0,29 as an exact amount, and several tests hold that difference in place. Where a shorter route
 * or kept texts are involved, the results are compared with another way of writing the same value.
 */
#include "platform/base/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/Regional.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Regional;

namespace FormatTest_ {

// The mask is read as Latin-1 and the expected text as UTF-8, so accented letters belong in the
// text only.
struct FloatCase {
    const char* mask;
    double value;
    const char* text;
};

// Taking the array by reference lets N be deduced, also from a braced list written in the call. A
// failing row does not stop the ones after it, and the message names its mask and value.
template <size_t N>
void expectFloat(const FloatCase (&cases)[N])
{
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.mask), c.value), QString::fromUtf8(c.text))
            << c.mask << " " << c.value;
}

// The text must parse, because the optional is dereferenced without a check.
Decimal dec(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}


// A 0 forces a digit and a # writes one only where the number has it: 00.00 turns 5.1 into 05,10,
// while # turns 0 into nothing. Optional decimals that round to zero vanish together with the
// comma, so ###0.## writes 10.0009537 as 10.
TEST(FormatFloat, MasksOfTheSystem)
{
    // Digits beyond the places of the mask go in at its first place, so 00-00 writes 123456 as
    // 1234-56. The percent sign is plain text and does not multiply: 25.5 gives 25,50%. A negative
    // section writes its own minus, and the number adds no second one.
    const FloatCase cases[] = {
        // thousands and two decimals
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", 0, "0,00"},
        {"#,##0.00", 0.5, "0,50"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"#,##0.00", 999.995, "1.000,00"},
        {"#,0.00", 1234567.891, "1.234.567,89"},
        {"#,0.00", 123, "123,00"},
        {"#,0.00;-#,0.00", -1234567.5, "-1.234.567,50"},
        {"#,0.00;-#,0.00", 9876.5, "9.876,50"},
        {"#,0.00%;-#,0.00%", 25.5, "25,50%"},
        {"#,0.00%;-#,0.00%", -3, "-3,00%"},
        {"#,0;-#,0", 0, "0"},
        {"#,0;-#,0", 1234.5, "1.235"},
        {"#,0;-#,0", -1234.4, "-1.234"},
        // a comma after the point still asks for grouping; three decimals, no leading zero
        {"#.0,00", 1234.5678, "1.234,568"},
        {"#.0,00", 0.5, ",500"},
        // plain decimals
        {"0.00", 9876.5, "9876,50"},
        {"#0.00;-#0.00", -5.125, "-5,13"},
        {"#0.000;-#0.000", 2.5, "2,500"},
        {"0.0000", 1.23456, "1,2346"},
        {"0.0", 2.25, "2,3"},
        {"00.00", 5.1, "05,10"},
        {"0.00###", 1.5, "1,50"},
        {"0.00###", 1.23456789, "1,23457"},
        {"###0.##", 0, "0"},
        {"###0.##", 1.5, "1,5"},
        {"###0.##", 1024, "1024"},
        {"###0.##", 10.0009537, "10"},
        {"###0.##", 12345, "12345"},
        // integers
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.5, "1"},
        {"000000", 42, "000042"},
        {"000000", 1234567, "1234567"},
        {"00-00", 123456, "1234-56"},
        {"00-00", 12, "00-12"},
        {"#", 0, ""},
    };
    expectFloat(cases);
}

TEST(FormatFloat, DoublesRoundOnTheir18DigitExpansion)
{
    // Exact binary ties round away from zero ...
    EXPECT_EQ(FormatFloat(u"0.00", 0.125), QStringLiteral("0,13"));
    EXPECT_EQ(FormatFloat(u"0.00", -0.125), QStringLiteral("-0,13"));
    // The double nearest 0.005 is no tie: it lies slightly above, at 0.0050000000000000001..., so
    // it goes up under any rule that rounds to nearest.
    EXPECT_EQ(FormatFloat(u"0.00", 0.005), QStringLiteral("0,01"));
    // ... while a decimal tie that the double holds just below stays below.
    EXPECT_EQ(FormatFloat(u"0.00", 1.005), QStringLiteral("1,00"));
    EXPECT_EQ(FormatFloat(u"0.00", 0.285), QStringLiteral("0,28"));
    // Decimal::fromDouble reads this same double by its shortest text and gives 2.68, so the two
    // routes can differ by one cent.
    EXPECT_EQ(FormatFloat(u"0.00", 2.675), QStringLiteral("2,67"));
}

TEST(FormatFloat, Sections)
{
    // The value is rounded to the decimals of the section for its sign before it is tested for
    // zero. With 0.0;-0.000 the value -0.0004 rounds to 0.000, counts as zero and, there being no
    // third section, is written by the first as 0,0.
    const FloatCase cases[] = {
        {"0.00;(0.00);\"zero\"", 1.5, "1,50"},
        {"0.00;(0.00);\"zero\"", -1.5, "(1,50)"},
        {"0.00;(0.00);\"zero\"", 0, "zero"},
        // rounding to zero picks the zero section, without a sign
        {"0.00;(0.00);\"zero\"", -0.001, "zero"},
        {"0.00;(0.00);\"zero\"", 0.004, "zero"},
        {"#,0.00;-#,0.00", -0.001, "0,00"},
        {"0.00", -0.004, "0,00"},
        // an empty section falls back to the first
        {"0.00;;\"nada\"", -1.5, "-1,50"},
        {"0.00;;\"nada\"", 0, "nada"},
        {"0.00;-0.00;", 0, "0,00"},
        // the negative section decides its own decimals
        {"0.0;-0.000", -1.23456, "-1,235"},
        {"0.0;-0.000", -0.0004, "0,0"},
    };
    expectFloat(cases);
}

TEST(FormatFloat, LiteralsAndExponent)
{
    // Semicolons, points and placeholders inside either kind of quote are plain text, and an
    // automatic minus goes before a leading literal. The places before the point set how many
    // digits precede the comma: 00.0E+0 writes 1234.5 as 12,3E+2. E+ shows the exponent's sign in
    // both directions, E- only when negative, and the zeros after it give the least number of
    // exponent digits.
    const FloatCase cases[] = {
        {"\"R$ \"#,0.00", 1234.5, "R$ 1.234,50"},
        {"\"R$ \"#,0.00", -1, "-R$ 1,00"},
        {"\"a;0.#,\" 0", 5, "a;0.#, 5"},
        {"'#'0", 7, "#7"},
        {"0.00E+00", 1234.56, "1,23E+03"},
        {"0.00E+00", -1234.56, "-1,23E+03"},
        {"0.00E+00", 0, "0,00E+00"},
        {"0.00E-00", 0.00012345, "1,23E-04"},
        {"0.00E-00", 12345, "1,23E04"},
        {"0.###E+0", 1500, "1,5E+3"},
        {"00.0E+0", 1234.5, "12,3E+2"},
        {"0.0e+00", 1234, "1,2e+03"},
        {"0.00E+0000", 1, "1,00E+0000"},
    };
    expectFloat(cases);
}

TEST(FormatFloat, GeneralFormAndOtherSeparators)
{
    EXPECT_EQ(FormatFloat(u"", 1.5), QStringLiteral("1,5"));
    // An empty first section selects the general form for the whole mask; the filled negative
    // section alone would have written -2.
    EXPECT_EQ(FormatFloat(u";-0", -2.25), QStringLiteral("-2,25"));
    // At this size the mask gives way to the exponent form, while 1e17 still gets all its digits
    // in a later test.
    EXPECT_EQ(FormatFloat(u"0.00", 1e20), QStringLiteral("1E20"));
    // The decimal separator comes first and the thousands separator second; this mask has no
    // comma, so the second is not used.
    EXPECT_EQ(FormatFloat(u"0.00###", 1234.5, NumberSeparators{QLatin1Char('.'), QLatin1Char(',')}),
              QStringLiteral("1234.50"));
    EXPECT_EQ(FormatFloat(u"#,0.00", 1234.5, NumberSeparators{QLatin1Char('.'), QLatin1Char(',')}),
              QStringLiteral("1,234.50"));
}

TEST(FormatDecimal, ExactAmounts)
{
    // The amount has 19 significant digits, more than a double can carry, so a detour through
    // double could change the digits before rounding.
    EXPECT_EQ(FormatDecimal(u"#,0.00", dec("922337203685477.5807")), QStringLiteral("922.337.203.685.477,58"));
    EXPECT_EQ(FormatDecimal(u"#,0.00;-#,0.00", dec("-922337203685477.5808")),
              QStringLiteral("-922.337.203.685.477,58"));
    EXPECT_EQ(FormatDecimal(u"0.0000", dec("-0.00005")), QStringLiteral("-0,0001"));
    EXPECT_EQ(FormatDecimal(u"#0.00;-#0.00", dec("-0.0049")), QStringLiteral("0,00"));
    // where the double would fall short of the tie the exact value does not
    EXPECT_EQ(FormatDecimal(u"0.00", dec("0.285")), QStringLiteral("0,29"));
    EXPECT_EQ(FormatDecimal(u"0.00", dec("-2.345")), QStringLiteral("-2,35"));
    EXPECT_EQ(FormatDecimal(u"0.00", dec("99.995")), QStringLiteral("100,00"));
    EXPECT_EQ(FormatDecimal(u"0.0", dec("2.25"), RoundingMode::TowardZero), QStringLiteral("2,2"));
    // The general form drops the trailing zeros that the scale of the amount would keep.
    EXPECT_EQ(FormatDecimal(u"", dec("12.500")), QStringLiteral("12,5"));
}

TEST(FormatDecimal, CurrencyRoundsHalvesToEven)
{
    struct {
        const char* mask;
        const char* value;
        const char* text;
    } cases[] = {
        {"0.00", "2.345", "2,34"},     {"0.00", "2.355", "2,36"},    {"0.00", "2.3451", "2,35"},
        {"0.00", "-2.345", "-2,34"},   {"#0.000", "1.2345", "1,234"}, {"#0.000", "1.2355", "1,236"},
        {"0", "0.5", "0"},             {"0", "1.5", "2"},             {"#0.00;-#0.00", "-0.005", "0,00"},
    };
    // Only exact ties go to the even digit: 2.345 gives 2,34 and 2.355 gives 2,36, but 2.3451 is
    // past the tie and gives 2,35. For -0.005 the even neighbour is zero, so the sign goes too.
    for (const auto& c : cases)
        EXPECT_EQ(FormatCurr(QString::fromLatin1(c.mask), dec(c.value)), QString::fromLatin1(c.text))
            << c.mask << " " << c.value;
}

TEST(FormatFloat, VariantKeepsEachKindOnItsPath)
{
    const QString mask = QStringLiteral("#,0.00;-#,0.00");
    EXPECT_EQ(FormatFloat(mask, Variant(9876.5)), QStringLiteral("9.876,50"));
    // An empty Variant is written as zero, not as an empty text.
    EXPECT_EQ(FormatFloat(mask, Variant()), QStringLiteral("0,00"));
    // The same digits are passed as a decimal and as a double. Turning the decimal into a double
    // on the way would make both 0,28.
    EXPECT_EQ(FormatFloat(mask, Variant(dec("0.285"))), QStringLiteral("0,29"));
    EXPECT_EQ(FormatFloat(mask, Variant(0.285)), QStringLiteral("0,28"));
    EXPECT_EQ(FormatFloat(mask, Variant(qint64(-1234567))), QStringLiteral("-1.234.567,00"));
    // Text is read with the comma as its decimal separator; text that is no number throws instead
    // of counting as zero.
    EXPECT_EQ(FormatFloat(mask, Variant(QStringLiteral("1234,565"))), QStringLiteral("1.234,57"));
    EXPECT_THROW(FormatFloat(mask, Variant(QStringLiteral("abc"))), EConvertError);
}

TEST(FormatFloat, ParsedMaskIsReusable)
{
    // One parsed mask serves doubles and decimals, and the negative value in the middle must leave
    // nothing behind for the next call.
    NumberMask mask(u"#,0.00;-#,0.00");
    EXPECT_EQ(mask.format(1.0), QStringLiteral("1,00"));
    EXPECT_EQ(mask.format(-1234.5), QStringLiteral("-1.234,50"));
    EXPECT_EQ(mask.format(dec("1234.5")), QStringLiteral("1.234,50"));
}

// "0" and "0." with zeros are written without the general walk over the
// mask; "0.00;" (an empty negative section) takes the general walk with the
// same meaning, so both must give the same text for every value.
TEST(FormatFloat, AmountMasksGiveWhatTheGeneralWalkGives)
{
    // The list gathers both zeros, ties and near-ties, and sizes around 1e18. 5e-19 is half a unit
    // of the eighteenth decimal, the last one the loop reaches.
    const double valores[] = {0.0,     -0.0,     0.5,     -0.5,      1.5,        2.5,         0.005,
                              -0.005,  0.015,    2.675,   -2.675,    0.0049999,  -0.001,      1e-20,
                              9.995,   -9.995,   99.5,    999999.995, 1234567.891, -1234567.891, 0.125,
                              1e17,    -1e17,    123456789012345678.0,  9.99999999999999999e17, 1e18,
                              5e-19,   0.45,     -0.45,   1.0 / 3.0, 2.0 / 3.0,  -7.0 / 9.0};
    const NumberSeparators ponto{QLatin1Char('.'), QLatin1Char(',')};
    for (int casas = 0; casas <= 18; ++casas) {
        const QString mascara = casas == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(casas, u'0');
        const NumberMask direta(mascara);
        // The added semicolon is the only difference between the two masks. Without it both would
        // take the same route and the comparison would prove nothing.
        const NumberMask geral(mascara + QLatin1Char(';'));
        for (const double v : valores) {
            SCOPED_TRACE(testing::Message() << casas << " " << v);
            EXPECT_EQ(direta.format(v), geral.format(v));
            EXPECT_EQ(direta.format(v, ponto), geral.format(v, ponto));
        }
        // With 18 places 922337203685477.5807 needs 33 digits, far beyond a qint64, so the padding
        // zeros cannot come from enlarging the mantissa.
        for (const char* t : {"0", "-0.005", "0.005", "0.015", "-2.675", "123456789.12345678", "-999999999999.9999",
                              "922337203685477.5807", "-922337203685477.5808"}) {
            SCOPED_TRACE(testing::Message() << casas << " " << t);
            for (const RoundingMode modo : {RoundingMode::HalfAwayFromZero, RoundingMode::HalfEven, RoundingMode::TowardZero})
                EXPECT_EQ(direta.format(dec(t), modo), geral.format(dec(t), modo));
        }
    }
    // Masks that look close and keep the general walk.
    expectFloat({
        {"#.00", 0.5, ",50"},
        {"00.00", 1.5, "01,50"},
        {"0.0#", 1.5, "1,5"},
        {"0,0.00", 1234.5, "1.234,50"},
        {"0.00E+00", 1234.5, "1,23E+03"},
        {"'R$ '0.00", 1.5, "R$ 1,50"},
        {"0.00;(0.00)", -1.5, "(1,50)"},
        {"0.00;-0.00;'zero'", 0.001, "zero"},
    });
    // Comparing two routes would miss a mistake they share, so some results are also checked
    // against fixed text.
    EXPECT_EQ(NumberMask(u"0.00").format(-0.004), QStringLiteral("0,00"));
    EXPECT_EQ(NumberMask(u"0.00").format(-2.675), QStringLiteral("-2,67")); // -2.67499999999999982...
    EXPECT_EQ(NumberMask(u"0.00").format(-0.125), QStringLiteral("-0,13"));
    EXPECT_EQ(NumberMask(u"0").format(0.5), QStringLiteral("1"));
    EXPECT_EQ(NumberMask(u"0.000").format(1e17), QStringLiteral("100000000000000000,000"));
}

// Day, month, minute and second have one digit each, so padded and unpadded fields differ. Hour 14
// tells the 24-hour clock from the 12-hour one, and 45 milliseconds tell zzz (045) from z (45).
class FormatDateTimeTest : public ::testing::Test {
protected:
    // A Tuesday afternoon.
    const QDateTime when = makeDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
};

TEST_F(FormatDateTimeTest, Masks)
{
    // mm means minutes right after an hour field and the month elsewhere: HH:MM:SS gives 14:07:09,
    // but in hh dd mm the day comes between and mm gives 03. nn stands for minutes in either
    // place. am/pm and a/p switch the hour to twelve and keep the case of the mask, while ampm
    // gives PM even in lower case.
    struct {
        const char* mask;
        const char* text;
    } cases[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"d/m/yy", "5/3/24"},
        {"DD/MM/YYYY HH:MM:SS", "05/03/2024 14:07:09"},
        {"HH:MM:SS", "14:07:09"},
        {"h:n:s", "14:7:9"},
        {"hh dd mm", "14 05 03"},
        {"yyyymmdd", "20240305"},
        {"DDMMYYYY", "05032024"},
        {"YYYY-MM-DD", "2024-03-05"},
        {"MM/DD/YYYY", "03/05/2024"},
        {"yyyy-mm-dd'T'hh:nn:ss.zzz", "2024-03-05T14:07:09.045"},
        {"z", "45"},
        {"mmmm/yyyy", "março/2024"},
        {"mmm", "mar"},
        {"ddd", "ter"},
        {"dddd", "terça-feira"},
        {"ddddd", "05/03/2024"},
        {"dddddd", "terça-feira, 5 de março de 2024"},
        {"c", "05/03/2024 14:07:09"},
        {"t", "14:07"},
        {"tt", "14:07:09"},
        {"hh:nn am/pm", "02:07 pm"},
        {"h AM/PM", "2 PM"},
        {"h a/p", "2 p"},
        {"hh ampm", "02 PM"},
        {"\"dia\" d '/' m", "dia 5 / 3"},
        {"yyyy\"x\"", "2024x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromLatin1(c.mask), when), QString::fromUtf8(c.text)) << c.mask;
}

TEST_F(FormatDateTimeTest, DatesTimesAndNames)
{
    // A date without a time gets no time part from c, whereas the full date and time above gets
    // both.
    EXPECT_EQ(FormatDateTime(u"c", QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    EXPECT_EQ(FormatDateTime(u"h am/pm", QTime(0, 30)), QStringLiteral("12 am"));
    // A time alone falls on 30/12/1899, day zero of the date count, when the mask also asks for a
    // date.
    EXPECT_EQ(FormatDateTime(u"dd/mm/yyyy hh:nn", QTime(8, 30)), QStringLiteral("30/12/1899 08:30"));
    EXPECT_EQ(FormatDateTime(u"dddd dd/mm/yy", QDate(2005, 1, 2)), QStringLiteral("domingo 02/01/05"));
    EXPECT_EQ(FormatDateTime(u"dd/mm/yyyy", QDate()), QString());
    EXPECT_EQ(FormatDateTime(u"hh:nn", QTime()), QString());
    EXPECT_EQ(LongMonthName(1), QStringLiteral("janeiro"));
    EXPECT_EQ(ShortMonthName(12), QStringLiteral("dez"));
    // Days count from Monday as 1, as in QDate::dayOfWeek(), so Saturday is 6 and Sunday 7.
    EXPECT_EQ(LongDayName(6), QString::fromUtf8("sábado"));
    EXPECT_EQ(ShortDayName(7), QStringLiteral("dom"));
    // A month number out of range gives an empty text.
    EXPECT_EQ(LongMonthName(13), QString());
}


TEST(DateText, DayMonthAndFourDigitYear)
{
    // Years are padded to four digits, so year 1 gives 0001 and the digits-only form keeps its
    // eight characters. An invalid date gives an empty text in both forms.
    const struct {
        QDate data;
        const char* comBarras;
        const char* digitos;
    } casos[] = {
        {QDate(2025, 5, 31), "31/05/2025", "31052025"},
        {QDate(2026, 1, 2), "02/01/2026", "02012026"},
        {QDate(1, 12, 9), "09/12/0001", "09120001"},
        {QDate(999, 7, 4), "04/07/0999", "04070999"},
        {QDate(9999, 12, 31), "31/12/9999", "31129999"},
        {QDate(), "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comBarras);
        EXPECT_EQ(Regional::DateToStr(c.data), QString::fromLatin1(c.comBarras));
        EXPECT_EQ(Regional::DateDigits(c.data), QString::fromLatin1(c.digitos));
    }
}

// Texts of days are kept per day: days that fall on one place of what is
// kept (64 days apart) and come in turns each keep their own text.
TEST(DateText, DaysInTurnsEachTheirOwn)
{
    const QDate primeiro(2024, 2, 27);
    const QDate dias[] = {primeiro, primeiro.addDays(64), primeiro.addDays(128), primeiro.addDays(1), primeiro.addDays(-64)};
    // Four of the five days share one place. The later rounds come back to days whose text another
    // day has replaced, so a kept text returned without comparing its day would show here.
    for (int volta = 0; volta < 3; ++volta) {
        for (const QDate& d : dias) {
            // The expected text is built from the date's own parts, so it does not depend on what
            // is kept.
            const QString barras = QString::asprintf("%02d/%02d/%04d", d.day(), d.month(), d.year());
            SCOPED_TRACE(barras.toStdString());
            EXPECT_EQ(Regional::DateToStr(d), barras);
            EXPECT_EQ(Regional::DateDigits(d), QString::asprintf("%02d%02d%04d", d.day(), d.month(), d.year()));
        }
    }
}

TEST(NumberText, IntegersAsTheGeneralConversionWritesThem)
{
    // The values sit where the number of digits changes, such as 9 and 10, and at both ends of the
    // range. The smallest qint64 has no positive counterpart in that type, so its digits cannot be
    // had by simply negating it.
    for (const qint64 v : {qint64(0), qint64(1), qint64(-1), qint64(9), qint64(10), qint64(-10), qint64(99), qint64(-100),
                           qint64(1234567890), qint64(-1234567890), qint64(999999999999999999),
                           qint64(1000000000000000000), std::numeric_limits<qint64>::max(),
                           std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min() + 1}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(Regional::IntToStr(v), QString::number(v));
    }
}

} // namespace FormatTest_
