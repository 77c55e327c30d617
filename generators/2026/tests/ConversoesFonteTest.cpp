// The old three-digit funding sources in the seven-digit and CO forms.
#include "generators/2026/TdmGERA2026.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace ConversoesFonteTest_ {

// A source as stored and the code expected for it, shared by both tables below. An empty
// `resultado` is an expected answer in its own right, not a case left out.
struct Caso {
    const char* valor;
    const char* resultado;
};

// Input with exactly seven digits, once separators are dropped, is returned as those digits. Other
// input is looked up by number, and 1500000 answers for blank text and for numbers without a row.
// That default takes no leading 2: 218 becomes 2540000 from the 118 row, but 294 becomes 1500000.
TEST(ConversoesFonte, SevenDigitCodeOfAnOldSource)
{
    const Caso casos[] = {
        {"100", "1500000"}, {"101", "1500000"}, {"102", "1500000"}, {"103", "1800000"}, {"106", "1576001"},
        {"112", "1659002"}, {"118", "1540000"}, {"119", "1540000"}, {"130", "1899004"}, {"136", "1718000"},
        {"162", "1749012"}, {"163", "1700007"}, {"168", "1710010"}, {"188", "1500000"}, {"193", "1501000"},
        // the 200 series: the 100 row with a leading 2
        {"200", "2500000"}, {"201", "2500000"}, {"202", "2500000"}, {"218", "2540000"}, {"219", "2540000"},
        {"231", "2759005"}, {"237", "1500000"}, {"262", "2749012"}, {"293", "2501000"},
        // numbers without a row
        {"109", "1500000"}, {"125", "1500000"}, {"152", "1500000"}, {"209", "1500000"}, {"248", "1500000"},
        {"232", "1500000"}, {"233", "1500000"}, {"234", "1500000"}, {"235", "1500000"}, {"236", "1500000"},
        {"999", "1500000"}, {"99", "1500000"}, {"194", "1500000"}, {"294", "1500000"},
        // already in the new form, separators dropped
        {"2540000", "2540000"}, {"2.540.000", "2540000"}, {"1.500.000", "1500000"},
        {"12345678", "1500000"}, // eight digits: a number without a row
        {"", "1500000"}, {"   ", "1500000"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TdmGERA2026::Converter_Fonte_7Digitos(QString::fromLatin1(c.valor)), QString::fromLatin1(c.resultado))
            << '"' << c.valor << '"';
}

// Unlike the seven-digit conversion, this one has no default: an unknown source or blank text
// gives an empty string. Codes already in a new form are not passed through either, so "1001"
// gives "" while 101 gives "1001".
TEST(ConversoesFonte, COCodeOfAnOldSource)
{
    const Caso casos[] = {
        {"100", "0000"}, {"136", "0000"}, {"200", "0000"}, {"236", "0000"}, {"101", "1001"}, {"201", "1001"},
        {"102", "1002"}, {"202", "1002"}, {"118", "1070"}, {"166", "1070"}, {"218", "1070"}, {"266", "1070"},
        {"103", ""}, {"119", ""}, {"99", ""}, {"1500000", ""}, {"1001", ""}, {"1.001", ""}, {"", ""}, {"  ", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TdmGERA2026::Converter_Fonte_CO(QString::fromLatin1(c.valor)), QString::fromLatin1(c.resultado))
            << '"' << c.valor << '"';
}

// Blank text has an answer in both conversions, but text with letters raises. The seven-digit
// check comes before the conversion to a number, otherwise "F1500000" would raise as "1A8" does.
TEST(ConversoesFonte, TextThatIsNoNumberIsAConversionError)
{
    EXPECT_THROW(TdmGERA2026::Converter_Fonte_7Digitos(QStringLiteral("1A8")), EConvertError);
    EXPECT_THROW(TdmGERA2026::Converter_Fonte_CO(QStringLiteral("x1")), EConvertError);
    // seven digits pass whatever surrounds them
    EXPECT_EQ(TdmGERA2026::Converter_Fonte_7Digitos(QStringLiteral("F1500000")), QStringLiteral("1500000"));
}

} // namespace ConversoesFonteTest_
