#include "controls/TEvCriptografa.h"

#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace TEvCriptografaTest_ {

const QString Chave = QStringLiteral("%#@&");

QString Bytes(std::initializer_list<char16_t> codes)
{
    QString s;
    for (char16_t c : codes)
        s += QChar(c);
    return s;
}


// Worked by hand: reversed "EDCBA"; masks '#'+1, '@'+2, '&'+3, '%'+4, '#'+5.
TEST(TEvCriptografa, BinAndHexOfAShortTextMatchTheHandWorkedVector)
{
    TEvCriptografa c(Chave);
    EXPECT_EQ(c.TextToCriptoBin(QStringLiteral("ABCDE")), Bytes({0x61, 0x06, 0x6A, 0x6B, 0x69}));
    EXPECT_EQ(c.TextToCriptoHex(QStringLiteral("ABCDE")), QStringLiteral("61066A6B69"));
    EXPECT_EQ(c.CriptoHexToText(QStringLiteral("61066A6B69")), QStringLiteral("ABCDE"));
}

TEST(TEvCriptografa, MaskWrapsAtTheByteAndNeverTouchesTheHighByte)
{
    // Key byte 0xFF + position 1 wraps to mask 0x00; position 2 gives 0x01.
    TEvCriptografa c(Bytes({u'x', 0x01FF}));
    EXPECT_EQ(c.TextToCriptoBin(Bytes({0x0141, 0x0141})), Bytes({0x0141, 0x0141 ^ (('x' + 2) & 0xFF)}));
}

TEST(TEvCriptografa, BinRoundTripsEveryText)
{
    struct Caso { const char* nome; QString texto; QString chave; };
    const std::vector<Caso> casos = {
        {"empty", QString(), Chave},
        {"one character", QStringLiteral("Z"), Chave},
        {"user code", QStringLiteral("000123"), Chave},
        {"accented", QStringLiteral("ação ÇÃO"), Chave},
        {"above 255", Bytes({0x20AC, 0x4E2D, 0x0100, 0xFFFF}), Chave},
        {"longer than the key", QStringLiteral("SSSNNNSSSNNNSSSNNNSSSNNN"), Chave},
        {"long key", QStringLiteral("abc"), QStringLiteral("uma chave bem mais longa")},
        {"no key", QStringLiteral("abc"), QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEvCriptografa c(caso.chave);
        const QString bin = c.TextToCriptoBin(caso.texto);
        EXPECT_EQ(bin.size(), caso.texto.size());
        EXPECT_EQ(c.CriptoBinToText(bin), caso.texto);
        for (qsizetype i = 0; i < bin.size(); ++i)
            EXPECT_EQ(bin.at(i).unicode() & 0xFF00, caso.texto.at(bin.size() - 1 - i).unicode() & 0xFF00);
    }
}

TEST(TEvCriptografa, HexIsTwoUpperCaseDigitsPerCharacterAndRoundTrips)
{
    TEvCriptografa c(Chave);
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]*$"));
    for (const QString& t : {QString(), QStringLiteral("a"), QStringLiteral("SENHA*123"), QStringLiteral("çãõ\u00FF")}) {
        SCOPED_TRACE(t.toStdString());
        const QString h = c.TextToCriptoHex(t);
        EXPECT_EQ(h.size(), 2 * t.size());
        EXPECT_TRUE(hex.match(h).hasMatch()) << h.toStdString();
        EXPECT_EQ(c.CriptoHexToText(h), t);
    }
}

TEST(TEvCriptografa, HexReadingAcceptsLowerCaseAndIgnoresALastSingleDigit)
{
    TEvCriptografa c(Chave);
    EXPECT_EQ(c.CriptoHexToText(QStringLiteral("61066a6b69")), QStringLiteral("ABCDE"));
    EXPECT_EQ(c.CriptoHexToText(QStringLiteral("61066A6B697")), QStringLiteral("ABCDE"));
}

TEST(TEvCriptografa, SettingKeyClearsAndSettingOneFormFillsTheOthers)
{
    TEvCriptografa c(Chave);
    c.setText(QStringLiteral("ABCDE"));
    EXPECT_EQ(c.CriptoBin(), Bytes({0x61, 0x06, 0x6A, 0x6B, 0x69}));
    EXPECT_EQ(c.CriptoHex(), QStringLiteral("61066A6B69"));

    c.setKey(Chave); // the same key changes nothing
    EXPECT_EQ(c.Text(), QStringLiteral("ABCDE"));

    c.setKey(QStringLiteral("!!!!"));
    EXPECT_EQ(c.Key(), QStringLiteral("!!!!"));
    EXPECT_TRUE(c.Text().isEmpty());
    EXPECT_TRUE(c.CriptoBin().isEmpty());
    EXPECT_TRUE(c.CriptoHex().isEmpty());

    TEvCriptografa d(Chave);
    d.setCriptoHex(QStringLiteral("61066a6b69"));
    EXPECT_EQ(d.Text(), QStringLiteral("ABCDE"));
    EXPECT_EQ(d.CriptoBin(), Bytes({0x61, 0x06, 0x6A, 0x6B, 0x69}));
    EXPECT_EQ(d.CriptoHex(), QStringLiteral("61066a6b69")); // kept as written

    TEvCriptografa e(Chave);
    e.setCriptoBin(Bytes({0x61, 0x06, 0x6A, 0x6B, 0x69}));
    EXPECT_EQ(e.Text(), QStringLiteral("ABCDE"));
    EXPECT_EQ(e.CriptoHex(), QStringLiteral("61066A6B69"));
}

// Worked by hand: a = 0x10; ((0x10 + 'A') mod 255) xor '%' = 0x51 xor 0x25 = 0x74.
TEST(TEvCriptografa, SaltedFormReadsTheHandWorkedVector)
{
    TEvCriptografa c(Chave);
    EXPECT_EQ(c.Cripto128ToText(QStringLiteral("1074")), QStringLiteral("A"));
    EXPECT_EQ(c.Cripto128ToText(QStringLiteral("10747")), QStringLiteral("A"));
}

TEST(TEvCriptografa, SaltedFormHasARandomFirstPairAndRoundTrips)
{
    TEvCriptografa c(Chave);
    const QString texto = QStringLiteral("Prefeitura Municipal de São João ~ 2024");
    // 256 possible first pairs: a few draws are enough to see two differ.
    QStringList formas;
    for (int i = 0; i < 8; ++i)
        formas << c.TextToCripto128(texto);
    formas.removeDuplicates();
    EXPECT_GT(formas.size(), 1);
    for (const QString& f : formas) {
        EXPECT_EQ(f.size(), 2 + 2 * texto.size());
        EXPECT_EQ(c.Cripto128ToText(f), texto);
    }
}

TEST(TEvCriptografa, SaltedFormOfBlankTextOrKeyIsEmpty)
{
    EXPECT_TRUE(TEvCriptografa(Chave).TextToCripto128(QStringLiteral("   ")).isEmpty());
    EXPECT_TRUE(TEvCriptografa(QStringLiteral("  ")).TextToCripto128(QStringLiteral("abc")).isEmpty());
    EXPECT_TRUE(TEvCriptografa(QString()).Cripto128ToText(QStringLiteral("1074")).isEmpty());
    EXPECT_TRUE(TEvCriptografa(Chave).Cripto128ToText(QStringLiteral(" ")).isEmpty());
}

TEST(TEvCriptografa, SaltedFormGivesCodesModulo255)
{
    TEvCriptografa c(Chave);
    EXPECT_EQ(c.Cripto128ToText(c.TextToCripto128(Bytes({0x0101, 0x0141}))), Bytes({0x0002, 0x0042}));
}

TEST(TEvCriptografa, SaltedFormRefusesPairsThatAreNotHexadecimal)
{
    TEvCriptografa c(Chave);
    EXPECT_THROW(c.Cripto128ToText(QStringLiteral("10ZZ")), EConvertError);
}

} // namespace TEvCriptografaTest_
