/*
 * Checks the encoding of text to ISO-8859-1, where the 27 characters that only Windows-1252 has
 * become plain ones. One test walks the table of these bytes and the next walks the other 229 of
 * the 256, so together they cover every byte. Each character yields one byte, and one outside both
 * sets is refused with EEncodingError.
 */
#include "platform/base/Exception.h"
#include "platform/text/Codec.h"
#include "platform/text/TabelaLatin1.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace TabelaLatin1Test_ {

struct Caso {
    unsigned char win1252;
    char esperado;
};

// Each WIN1252 byte that ISO-8859-1 lacks, and the plain character the court file gets.
const Caso kCasos[] = {
    {0x80, 'E'},  {0x82, '\''}, {0x83, 'f'}, {0x84, '"'}, {0x85, '.'}, {0x86, '+'}, {0x87, '+'},
    {0x88, '^'},  {0x89, '%'},  {0x8A, 'S'}, {0x8B, '<'}, {0x8C, 'O'}, {0x8E, 'Z'}, {0x91, '\''},
    {0x92, '\''}, {0x93, '"'},  {0x94, '"'}, {0x95, '-'}, {0x96, '-'}, {0x97, '-'}, {0x98, '~'},
    {0x99, 'T'},  {0x9A, 's'},  {0x9B, '>'}, {0x9C, 'o'}, {0x9E, 'z'}, {0x9F, 'Y'},
};

} // namespace TabelaLatin1Test_

TEST(TabelaLatin1, EachOfTheTwentySevenBecomesOnePlainCharacter)
{
    ASSERT_EQ(std::size(TabelaLatin1Test_::kCasos), 27u);
    for (const auto& c : TabelaLatin1Test_::kCasos) {
        const QString origem = Codec::fromCp1252(QByteArray(1, char(c.win1252)));
        ASSERT_EQ(origem.size(), 1);
        // Checks the table itself: a character above FF is one that ISO-8859-1 lacks, as with byte
        // 80, which decodes to U+20AC.
        ASSERT_GT(origem[0].unicode(), 0xFF) << "byte " << int(c.win1252);
        EXPECT_EQ(TabelaLatin1::Substituto(origem[0].unicode()), c.esperado) << "byte " << int(c.win1252);
        EXPECT_EQ(TabelaLatin1::Codifica(QStringLiteral("a") + origem + QStringLiteral("b")),
                  QByteArray("a") + c.esperado + QByteArray("b"))
            << "byte " << int(c.win1252);
    }
}

TEST(TabelaLatin1, EveryOtherWin1252ByteIsKeptAsItIs)
{
    // The range includes 81, 8D, 8F, 90 and 9D, to which Windows-1252 assigns no character; they
    // too must survive the round trip. An unsigned char counter would never reach 256.
    for (int b = 0; b < 256; ++b) {
        const bool substituido = std::any_of(std::begin(TabelaLatin1Test_::kCasos), std::end(TabelaLatin1Test_::kCasos),
                                             [b](const auto& c) { return c.win1252 == b; });
        if (substituido)
            continue;
        const QByteArray byte(1, char(b));
        EXPECT_EQ(TabelaLatin1::Codifica(Codec::fromCp1252(byte)), byte) << "byte " << b;
    }
}

TEST(TabelaLatin1, TextWithEuroAndDashesKeepsItsLength)
{
    const QString texto = QString::fromUtf8("Ação – 10 € — “São João” …");
    const QByteArray r = TabelaLatin1::Codifica(texto);
    // Holds because the ellipsis becomes one point, not three, and the euro sign a single E.
    EXPECT_EQ(r.size(), texto.size());
    EXPECT_EQ(r, QByteArray("A\xe7\xe3o - 10 E - \"S\xe3o Jo\xe3o\" ."));
}

TEST(TabelaLatin1, CharacterOutsideBothSetsIsRefusedByName)
{
    qsizetype ruim = -1;
    EXPECT_FALSE(TabelaLatin1::TentaCodificar(QString::fromUtf8("Érdő"), &ruim).has_value());
    // The index counts from zero: É, r and d can be encoded, and ő is at 3.
    EXPECT_EQ(ruim, 3);
    const struct {
        const char* texto;
        const char* mostrado;
        // The emoji takes two UTF-16 units, yet the message must name the whole character,
        // U+1F600, and not half of it.
        const char* codigo;
    } casos[] = {
        {"Érdő", "\"ő\"", "U+0151"},
        {"Ω", "\"Ω\"", "U+03A9"},
        {"ok 😀", "\"😀\"", "U+1F600"},
    };
    for (const auto& c : casos) {
        try {
            TabelaLatin1::Codifica(QString::fromUtf8(c.texto));
            ADD_FAILURE() << c.texto << " was encoded";
        } catch (const EEncodingError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.mostrado))) << e.what();
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.codigo))) << e.what();
            EXPECT_TRUE(e.Message().contains(QLatin1String("ISO-8859-1"))) << e.what();
        }
    }
}
