#include "platform/base/Exception.h"
#include "platform/text/Codec.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

TEST(Codec, Cp1252RoundTripsEveryByte)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    QString text = Codec::fromCp1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(Codec::toCp1252(text), all);
    EXPECT_EQ(text[0x80], QChar(0x20AC)); // euro sign
    EXPECT_EQ(text[0x96], QChar(0x2013)); // en dash
    EXPECT_EQ(text[0x81], QChar(0x81));   // undefined byte kept as its control
}

TEST(Codec, Cp1252RefusesWhatItCannotHold)
{
    QString s = QString::fromUtf8("Ação – “São João” €");
    EXPECT_EQ(Codec::fromCp1252(Codec::toCp1252(s)), s);
    qsizetype bad = -1;
    EXPECT_FALSE(Codec::tryToCp1252(QString::fromUtf8("Érdő"), &bad).has_value());
    EXPECT_EQ(bad, 3);
    try {
        Codec::toCp1252(QString::fromUtf8("Érdő"));
        FAIL();
    } catch (const EEncodingError& e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("\"ő\""))) << e.what();
        EXPECT_TRUE(e.Message().contains("U+0151")) << e.what();
    }
}

TEST(Codec, Latin1RefusesEuroAndDash)
{
    EXPECT_EQ(Codec::toLatin1(QString::fromUtf8("São")), QByteArray("S\xe3o"));
    EXPECT_THROW(Codec::toLatin1(QString::fromUtf8("10 €")), EEncodingError);
    EXPECT_THROW(Codec::toLatin1(QString::fromUtf8("a – b")), EEncodingError);
}

TEST(Codec, RecognisesUtf8)
{
    EXPECT_TRUE(Codec::isValidUtf8(QByteArray("S\xc3\xa3o")));
    EXPECT_FALSE(Codec::isValidUtf8(QByteArray("S\xe3o")));
    EXPECT_FALSE(Codec::isValidUtf8(QByteArray("\xc0\xaf"))); // overlong
}

// A text file is UTF-8 when it says so by its mark or is valid UTF-8, else CP1252.
TEST(Codec, TextFilesAreReadInTheirOwnEncoding)
{
    const struct {
        const char* nome;
        QByteArray bytes;
        const char* texto;
    } casos[] = {
        {"UTF-8", "A\xc3\xa7\xc3\xa3o \xe2\x80\x93 1", "Ação – 1"},
        {"UTF-8 com marca", "\xef\xbb\xbf" "A\xc3\xa7\xc3\xa3o", "Ação"},
        {"CP1252", "A\xe7\xe3o \x96 \x80", "Ação – €"},
        // Bytes that begin like UTF-8 but do not go on as it.
        {"CP1252 de aparência UTF-8", "\xc3\x20\xa9", "Ã ©"},
        {"ASCII", "10;abc", "10;abc"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Codec::decodeTextFile(c.bytes), QString::fromUtf8(c.texto));
    }
    EXPECT_THROW(Codec::decodeTextFile(QByteArray("\xef\xbb\xbf" "A\xe7\xe3o")), EEncodingError);
}

TEST(Codec, Cp1252ComparedWithoutDecoding)
{
    struct Caso {
        const char* texto; // UTF-8
        QByteArray bytes;  // CP1252
        bool igual;
    };
    const Caso casos[] = {
        {"S\xc3\xa3o", QByteArray("S\xe3o"), true},
        {"Sao", QByteArray("S\xe3o"), false},
        {"\xe2\x80\x9c" "ab" "\xe2\x80\x9d \xe2\x82\xac", QByteArray("\x93" "ab\x94 \x80"), true},
        {"ab", QByteArray("ab "), false},
        {"ab ", QByteArray("ab"), false},
        {"", QByteArray(), true},
        {"\xc2\x81", QByteArray("\x81"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(Codec::isCp1252Of(texto, c.bytes.constData(), c.bytes.size()), c.igual);
        EXPECT_EQ(Codec::isCp1252Of(texto, c.bytes.constData(), c.bytes.size()), Codec::fromCp1252(c.bytes) == texto);
    }
}
