// The three-digit funding sources of 2022: the court's check and the
// seven-digit code the balance sheet takes.
#include "generators/2022/TdmGera2022.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace FontesRecurso2022Test_ {

// One input and the text expected back, shared by two tests that read resultado differently: for
// the check it is the error message, empty when the source is valid; for the conversion it is the
// seven-digit code.
struct Caso {
    const char* fonte;
    const char* resultado;
};

// The check returns its verdict as text: empty for a valid source, otherwise the message followed
// by the source. The loop runs through every number of up to three digits, so a code wrongly
// accepted fails as surely as one wrongly refused.
TEST(FontesRecurso2022, CheckOfTheThreeDigitCode)
{
    // Every valid part under both first digits, and the gaps between them.
    const int validas[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  12, 13, 16, 17, 18, 19, 20, 21, 22, 23,
                           24, 29, 30, 31, 32, 33, 34, 35, 36, 42, 43, 44, 45, 46, 47, 53, 54, 55, 56,
                           57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75,
                           76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93};
    // Counts what the list expects, not what the check answers: 75 distinct endings under two
    // first digits give 150, so an ending dropped from the list or entered twice shows here.
    int nValidos = 0;
    for (int n = 0; n <= 999; ++n) {
        // Zero-padding keeps the text at three characters: 5 becomes "005", whose first digit 0
        // makes it invalid even though the ending 05 is in the list.
        const QString f = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        const bool esperado = (n / 100 == 1 || n / 100 == 2) && std::find(std::begin(validas), std::end(validas),
                                                                         n % 100) != std::end(validas);
        nValidos += esperado;
        EXPECT_EQ(TdmGera2022::Validar_Fonte_Recurso(f), esperado ? QString() : QStringLiteral("Fonte Invalida! ") + f)
            << f.toStdString();
    }
    EXPECT_EQ(nValidos, 150);

    // Outer blanks are removed before the check and from the message too: " 94 " is reported as
    // "94", and a blank source leaves nothing after the prefix. Letters and signs give the message
    // here, while the conversion throws on "1A8".
    const Caso casos[] = {
        {" 153", ""},   {"153 ", ""},     {"  232  ", ""}, {"109", "Fonte Invalida! 109"},
        {"", "Fonte Invalida! "}, {"   ", "Fonte Invalida! "}, {"1000", "Fonte Invalida! 1000"},
        {"10", "Fonte Invalida! 10"}, {"+10", "Fonte Invalida! +10"}, {"1A0", "Fonte Invalida! 1A0"},
        {" 94 ", "Fonte Invalida! 94"}, {"1500000", "Fonte Invalida! 1500000"},
    };
    // The quotes in the failure output make leading and trailing blanks visible.
    for (const Caso& c : casos)
        EXPECT_EQ(TdmGera2022::Validar_Fonte_Recurso(QString::fromLatin1(c.fonte)), QString::fromLatin1(c.resultado))
            << '"' << c.fonte << '"';
}

// A blank source or a number without an entry gives 1500000 and no error, so that result alone
// does not prove that the code is in the table.
TEST(FontesRecurso2022, SevenDigitCode)
{
    // The source is looked up by its numeric value, so "-153" does not match 153. Converting twice
    // is not harmless: "2540000" has no entry and comes back as 1500000.
    const Caso casos[] = {
        // codes sharing a seven-digit code
        {"100", "1500000"}, {"101", "1500000"}, {"102", "1500000"}, {"188", "1500000"}, {"189", "1500000"},
        {"118", "1540000"}, {"119", "1540000"}, {"160", "1704000"}, {"186", "1704000"}, {"170", "1501000"},
        {"193", "1501000"}, {"190", "1754000"}, {"191", "1754000"},
        // one of each run of the table
        {"103", "1800000"}, {"108", "1708000"}, {"112", "1659002"}, {"113", "1599003"}, {"116", "1750000"},
        {"124", "1700000"}, {"129", "1660000"}, {"136", "1718000"}, {"142", "1665000"}, {"147", "1550000"},
        {"153", "1601000"}, {"162", "1749012"}, {"163", "1700007"}, {"168", "1710010"}, {"192", "1755000"},
        // the 2yy codes: the 1yy code with a leading 2; 232 to 236 have none
        {"200", "2500000"}, {"203", "2800000"}, {"231", "2759005"}, {"237", "1500000"}, {"242", "2665000"},
        {"262", "2749012"}, {"293", "2501000"}, {"232", "1500000"}, {"233", "1500000"}, {"234", "1500000"},
        {"235", "1500000"}, {"236", "1500000"},
        // no entry
        {"109", "1500000"}, {"125", "1500000"}, {"152", "1500000"}, {"99", "1500000"}, {"194", "1500000"},
        {"294", "1500000"}, {"-153", "1500000"},
        // a seven-digit code is a number outside the table
        {"1500000", "1500000"}, {"2540000", "1500000"},
        // blanks
        {"", "1500000"}, {"   ", "1500000"}, {" 153", "1601000"}, {"153 ", "1601000"}, {" 262  ", "2749012"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TdmGera2022::Converter_Fonte_7Digitos(QString::fromLatin1(c.fonte)), QString::fromLatin1(c.resultado))
            << '"' << c.fonte << '"';
}

// The layout's table of the first-digit-1 codes; a 2yy code takes the value
// of its 1yy code with a leading 2, except 232 to 236, which have none.
TEST(FontesRecurso2022, EveryCodeOfTheConversionTable)
{
    // The code is a number here so that the loop can derive the 2yy code by adding 100.
    struct Linha {
        int codigo;
        const char* setedigitos;
    };
    const Linha tabela[] = {
        {100, "1500000"}, {101, "1500000"}, {102, "1500000"}, {103, "1800000"}, {104, "1801000"}, {105, "1802000"},
        {106, "1576001"}, {107, "1544000"}, {108, "1708000"}, {112, "1659002"}, {113, "1599003"}, {116, "1750000"},
        {117, "1751000"}, {118, "1540000"}, {119, "1540000"}, {120, "1576000"}, {121, "1622000"}, {122, "1570000"},
        {123, "1631000"}, {124, "1700000"}, {129, "1660000"}, {130, "1899004"}, {131, "1759005"}, {132, "1604000"},
        {133, "1715000"}, {134, "1716000"}, {135, "1717000"}, {136, "1718000"}, {142, "1665000"}, {143, "1551000"},
        {144, "1552000"}, {145, "1553000"}, {146, "1569000"}, {147, "1550000"}, {153, "1601000"}, {154, "1659000"},
        {155, "1621000"}, {156, "1661000"}, {157, "1752000"}, {158, "1899006"}, {159, "1600000"}, {160, "1704000"},
        {161, "1707000"}, {162, "1749012"}, {163, "1700007"}, {164, "1706000"}, {165, "1899000"}, {166, "1542000"},
        {167, "1542000"}, {168, "1710010"}, {169, "1710000"}, {170, "1501000"}, {171, "1571000"}, {172, "1572000"},
        {173, "1575000"}, {174, "1574000"}, {175, "1573000"}, {176, "1632000"}, {177, "1633000"}, {178, "1636000"},
        {179, "1634000"}, {180, "1635000"}, {181, "1701000"}, {182, "1702000"}, {183, "1703000"}, {184, "1709000"},
        {185, "1753000"}, {186, "1704000"}, {187, "1705000"}, {188, "1500000"}, {189, "1500000"}, {190, "1754000"},
        {191, "1754000"}, {192, "1755000"}, {193, "1501000"},
    };
    // The table has one row for each ending the check accepts, 75 in all; ASSERT ends the test
    // before the loop if a row is missing or added.
    ASSERT_EQ(std::size(tabela), size_t(75));
    for (const Linha& l : tabela) {
        const QString sete = QString::fromLatin1(l.setedigitos);
        EXPECT_EQ(TdmGera2022::Converter_Fonte_7Digitos(QString::number(l.codigo)), sete) << l.codigo;
        const QString dois = QString::number(l.codigo + 100);
        // These are the 1yy codes whose 2yy partners, 232 to 236, pass the check but fall back to
        // 1500000 in the conversion.
        const bool semEntrada = l.codigo >= 132 && l.codigo <= 136;
        // For 162, "1749012" loses its first digit and becomes "2749012" for 262. This half also
        // proves the rows whose value equals the fallback: 188 gives 1500000 with or without an
        // entry, but 288 gives 2500000 only if it has one.
        EXPECT_EQ(TdmGera2022::Converter_Fonte_7Digitos(dois),
                  semEntrada ? QStringLiteral("1500000") : QLatin1Char('2') + sete.mid(1))
            << dois.toStdString();
    }
}

// Unlike an unknown number, text that cannot be read as a whole number throws, so a caller must be
// ready for EConvertError. Only outer blanks are forgiven: " 153" converts, "15 3" does not.
TEST(FontesRecurso2022, TextThatIsNoWholeNumberIsAConversionError)
{
    for (const char* f : {"1A8", "15 3", "1.53", "F153"})
        EXPECT_THROW(TdmGera2022::Converter_Fonte_7Digitos(QString::fromLatin1(f)), EConvertError) << f;
}

} // namespace FontesRecurso2022Test_
