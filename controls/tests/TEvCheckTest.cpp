#include "controls/TEvCheckCNPJ.h"
#include "controls/TEvCheckCPF.h"

#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace TEvCheckTest_ {

struct Caso {
    const char* texto;
    bool valido;
};


TEST(TEvCheckCPF, IsValidFollowsTheRule)
{
    const std::vector<Caso> casos = {
        {"529.982.247-25", true},
        {"52998224725", true},
        {" 529 982 247 25 ", true},
        {"529_982_247/25", true},
        {"100.000.001-08", true},  // first sum leaves 10: the digit is 0
        {"", true},                // not filled in
        {"   ", true},
        {"...-", true},
        {"___.___.___-__", true},
        {"529.982.247-24", false}, // second check digit
        {"529.982.247-15", false}, // first check digit
        {"111.111.111-11", false}, // equal digits, although their check digits match
        {"000.000.000-00", false},
        {"5299822472", false},
        {"529982247250", false},
        {"52998224725a", false},
        {"A", false},
        {"529,982,247-25", false},
        {"５２９９８２２４７２５", false}, // digits of another script are not digits here
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TEvCheckCPF::IsValid(QString::fromUtf8(c.texto)), c.valido);
    }
}

TEST(TEvCheckCNPJ, IsValidFollowsTheRule)
{
    const std::vector<Caso> casos = {
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"  11222333000181  ", true},
        {"12.ABC.345/01DE-35", true},  // alphanumeric
        {"12ABC34501DE35", true},
        {"12abc34501de35", false},     // letters must be capitals
        {"12.ABC.345/01DE-36", false},
        {"11222333000182", false},
        {"11222333000171", false},
        {"00000000000000", false},
        {"00.000.000/0000-00", false},
        {"00000000000019", false},     // base of zeros: no check digits to compare
        {"1122233300018", false},      // thirteen
        {"112223330001810", false},    // a longer text is not a CNPJ
        {"X11222333000181", false},
        {"11222333000181 9", false},
        {"1122233300018A", false},     // check digits are digits
        {"", false},
        {"   ", false},
        {"11 222 333 0001 81", false}, // blanks inside are not separators
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TEvCheckCNPJ::IsValid(QString::fromUtf8(c.texto)), c.valido);
    }
}

TEST(TEvCheckCNPJ, CalculaDVGivesTwoDigitsOfAUsableBase)
{
    EXPECT_EQ(TEvCheckCNPJ::CalculaDV(QStringLiteral("112223330001")), QStringLiteral("81"));
    EXPECT_EQ(TEvCheckCNPJ::CalculaDV(QStringLiteral("12ABC34501DE")), QStringLiteral("35"));
    EXPECT_EQ(TEvCheckCNPJ::CalculaDV(QStringLiteral("12.ABC.345/01DE")), QStringLiteral("35"));
    EXPECT_EQ(TEvCheckCNPJ::CalculaDV(QStringLiteral("000000000019")), QStringLiteral("10"));

    for (const char* base : {"", "000000000000", "00.000.000/0000", "12abc34501de", "11222333000", "1122233300011"}) {
        SCOPED_TRACE(base);
        try {
            TEvCheckCNPJ::CalculaDV(QString::fromUtf8(base));
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("CNPJ %1 não é válido para o cálculo do DV").arg(QString::fromUtf8(base)));
        }
    }
}

TEST(TEvCheckCPF, SettingTheNumberSetsValid)
{
    TEvCheckCPF cpf;
    EXPECT_TRUE(cpf.Valid());
    cpf.setCPF(QStringLiteral("529.982.247-24"));
    EXPECT_FALSE(cpf.Valid());
    cpf.setValid(true); // only recomputes
    EXPECT_FALSE(cpf.Valid());
    cpf.setCPF(QStringLiteral("529.982.247-25"));
    EXPECT_TRUE(cpf.Valid());

    TEvCheckCNPJ cnpj;
    EXPECT_FALSE(cnpj.Valid());
    cnpj.setCNPJ(QStringLiteral("11.222.333/0001-81"));
    EXPECT_TRUE(cnpj.Valid());
    cnpj.setValid(false);
    EXPECT_TRUE(cnpj.Valid());
}

} // namespace TEvCheckTest_
