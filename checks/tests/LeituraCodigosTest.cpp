// How a code becomes a number: as handed in, blanks before the digits
// taken and after them refused, with the platform's wording of the error.
#include "checks/LeituraCodigos.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace LeituraCodigosTest_ {

TEST(LeituraCodigos, BlankAndTrim)
{
    EXPECT_TRUE(LeituraCodigos::EmBranco(QString()));
    EXPECT_TRUE(LeituraCodigos::EmBranco(QStringLiteral(" \t\r\n\x01")));
    EXPECT_FALSE(LeituraCodigos::EmBranco(QStringLiteral(" 0 ")));
    EXPECT_EQ(LeituraCodigos::Apara(QStringLiteral("\t 12 \x01")), QStringLiteral("12"));
    EXPECT_EQ(LeituraCodigos::Apara(QStringLiteral("1 2")), QStringLiteral("1 2"));
}

TEST(LeituraCodigos, CodesAreReadAsHandedIn)
{
    struct Caso {
        const char* texto;
        qint64 valor; // -999 for a conversion error
    };
    const std::vector<Caso> casos = {
        {"0042", 42}, {"-1", -1}, {"+7", 7}, {"2147483647", 2147483647}, {"", -999}, {" ", -999},
        {" 1", 1}, {"\t1", 1}, {"1 ", -999}, {"1a", -999}, {"2147483648", -999}, {"ABC", -999},
        {"-2147483648", -2147483648LL}, {"-", -999}, {"$1F", 31}, {"99999999999999999999", -999},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString t = QString::fromLatin1(c.texto);
        if (c.valor == -999)
            EXPECT_THROW(LeituraCodigos::Valor(t), EConvertError);
        else
            EXPECT_EQ(LeituraCodigos::Valor(t), c.valor);
    }
    EXPECT_EQ(LeituraCodigos::Valor64(QStringLiteral("2500000000")), 2500000000LL);
    EXPECT_THROW(LeituraCodigos::Valor64(QStringLiteral("2500000000 ")), EConvertError);
    try {
        LeituraCodigos::Valor(QStringLiteral("1 "));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'1 ' não é um número inteiro válido"));
    }
}

} // namespace LeituraCodigosTest_
