#include "controls/TEvNumCalculator.h"
#include "controls/TEvNumRules.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

using namespace TEvNumRules;

namespace NumRulesTest_ {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// "12,3|4" is the text with the caret; "[12,34]" the text wholly selected,
// "1[2,3]4" some of it selected (the caret at the selection's end).
EditState estado(const char* desenho)
{
    EditState s;
    const QString d = u(desenho);
    int pos = 0;
    int inicioSel = -1;
    for (QChar c : d) {
        if (c == QLatin1Char('|')) {
            s.cursor = pos;
        } else if (c == QLatin1Char('[')) {
            inicioSel = pos;
        } else if (c == QLatin1Char(']')) {
            s.selStart = inicioSel;
            s.selLength = pos - inicioSel;
            s.cursor = pos;
        } else {
            s.text += c;
            ++pos;
        }
    }
    if (inicioSel < 0)
        s.selStart = s.cursor;
    return s;
}

std::string desenho(const EditState& s)
{
    QString t = s.text;
    if (s.selLength > 0) {
        t.insert(s.selStart + s.selLength, QLatin1Char(']'));
        t.insert(s.selStart, QLatin1Char('['));
    } else {
        t.insert(s.cursor, QLatin1Char('|'));
    }
    return t.toStdString();
}


TEST(NumRules, ParseNumberText)
{
    struct Caso {
        const char* texto;
        const char* digitos;
        double valor;
    };
    const std::vector<Caso> casos = {
        {"4567,50", "4567,50", 4567.5},
        {"4.567,50", "4567,50", 4567.5},
        {"R$ 4.567,89", "4567,89", 4567.89},
        {"-12,34", "-12,34", -12.34},
        {"12-34", "1234", 1234},          // a minus sign elsewhere is ignored
        {" -5", "5", 5},                  // only in the first place
        {"1,2,3", "1,23", 1.23},          // a later separator is skipped
        {",5", "0,5", 0.5},
        {"", "0", 0},
        {"-", "0", 0},
        {"-0,00", "0,00", 0},
        {"abc", "0", 0},
        {"007", "7", 7},
        {"１２", "0", 0},                 // digits of other scripts are no digits
        {"1234567890123456789", "1234567890123456789", 1234567890123456789.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(NumberDigits(u(c.texto)), u(c.digitos));
        EXPECT_DOUBLE_EQ(ParseNumberText(u(c.texto)), c.valor);
    }
}

TEST(NumRules, FixedNumberAndPlainForms)
{
    EXPECT_EQ(FixedText(4567.5, 2), u("4567,50"));
    EXPECT_EQ(NumberText(4567.5, 2), u("4.567,50"));
    EXPECT_EQ(NumberText(-1234567.891, 2), u("-1.234.567,89"));
    EXPECT_EQ(FixedText(12.5, 0), u("13"));
    EXPECT_EQ(NumberText(1234, 0), u("1.234"));
    EXPECT_EQ(FixedText(-0.001, 2), u("0,00"));
    EXPECT_EQ(FixedText(*Decimal::parse(u"1.005"), 2), u("1,01"));  // exact, not 1,00499...
    EXPECT_EQ(NumberText(*Decimal::parse(u"-98765.4"), 3), u("-98.765,400"));

    EXPECT_EQ(PlainFloatText(4567.89), u("4567,89"));
    EXPECT_EQ(PlainFloatText(-5), u("-5"));
    EXPECT_EQ(PlainFloatText(1e-7), u("0,0000001"));
    EXPECT_EQ(PlainFloatText(2.5e15), u("2500000000000000"));
    EXPECT_DOUBLE_EQ(ParseNumberText(PlainFloatText(1.5e-9)), 1.5e-9);
}

TEST(NumRules, RangeOffWhenBothLimitsAreZero)
{
    EXPECT_TRUE(InRange(-1e9, 0, 0));
    EXPECT_TRUE(InRange(1, 1, 10));
    EXPECT_TRUE(InRange(10, 1, 10));
    EXPECT_FALSE(InRange(11, 1, 10));
    EXPECT_FALSE(InRange(0.5, 1, 10));
    EXPECT_FALSE(InRange(1, -5, 0));
}

TEST(NumRules, TypedKeys)
{
    struct Caso {
        const char* antes;
        const char* tecla;
        int decimais;
        const char* depois;
        bool beep;
    };
    const std::vector<Caso> casos = {
        {"|", "4", 2, "4|", false},
        {"4567|", ",", 2, "4567,|", false},
        {"4567|", ".", 2, "4567,|", false},          // the point is the decimal separator too
        {"4567,|", "5", 2, "4567,5|", false},
        {"12,34|", "5", 2, "12,34|", true},          // a third decimal at the end
        {"12,3|4", "9", 2, "12,39|", false},         // takes the place of the last digit
        {"1|2,34", "9", 2, "19|2,34", false},        // in front of the separator: no limit
        {"12,|34", "9", 2, "12,9|3", false},
        {"12,34|", "-", 2, "-12,34|", false},
        {"-12,34|", "-", 2, "12,34|", false},
        {"1|2", "-", 2, "-1|2", false},              // the caret keeps its place among the digits
        {"-1|2", "-", 2, "1|2", false},
        {"0,00|", "-", 2, "0,00|", false},           // zero has no sign
        {"[12,34]", "-", 2, "-|", false},            // all selected: replaced
        {"[12,34]", "7", 2, "7|", false},
        {"|-12", "5", 2, "|-12", true},              // nothing in front of the minus sign
        {"|-12", "-", 2, "|12", false},
        {"[-12]", "5", 2, "5|", false},
        {"12,3|4", ",", 2, "12,|34", false},         // a second separator moves the caret behind the first
        {"[12,34]", ",", 2, ",|", false},
        {"1|2345", ",", 2, "1,|23", false},          // what follows is cut to Decimals
        {"123|", ",", 0, "123|", true},
        {"12|", "a", 2, "12|", true},
        {"12|", "é", 2, "12|", true},
        {"12|", " ", 2, "12|", true},
        {"1[23]4", "9", 2, "19|4", false},
        {"12,3[4]", "9", 2, "12,39|", false},
        {"1|23", ",", 1, "1,|2", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.antes) + " + " + c.tecla);
        const KeyResult r = TypeNumberKey(estado(c.antes), u(c.tecla).at(0), c.decimais);
        EXPECT_EQ(desenho(r.state), c.depois);
        EXPECT_EQ(r.beep, c.beep);
    }
}

TEST(NumRules, AKeyThatDoesNotFitIsDroppedSilently)
{
    for (const char* tecla : {"5", ",", "-"}) {
        SCOPED_TRACE(tecla);
        const KeyResult r = TypeNumberKey(estado("12|"), u(tecla).at(0), 2, false);
        EXPECT_EQ(desenho(r.state), "12|");
        EXPECT_FALSE(r.beep);
    }
    // A minus sign that takes a character away, and typing over a selection, still pass.
    EXPECT_EQ(desenho(TypeNumberKey(estado("-12|"), QLatin1Char('-'), 2, false).state), "12|");
    EXPECT_EQ(desenho(TypeNumberKey(estado("[12]"), QLatin1Char('5'), 2, false).state), "5|");
    // A letter is refused with the beep as always.
    EXPECT_TRUE(TypeNumberKey(estado("12|"), QLatin1Char('x'), 2, false).beep);
}

TEST(NumRules, Paste)
{
    struct Caso {
        const char* colado;
        int decimais;
        const char* texto;
    };
    const std::vector<Caso> casos = {
        {"R$ 4.567,89", 2, "4567,89"},
        {"-5", 2, "-5"},
        {"4.567,891", 2, "4567,89"},
        {"12,5", 0, "125"},              // no decimals: the separator is dropped, the digits stay
        {"0,0000001", 8, "0,0000001"},
        {"texto", 2, "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.colado);
        const KeyResult r = PasteNumber(u(c.colado), c.decimais);
        EXPECT_EQ(r.state.text, u(c.texto));
        EXPECT_EQ(r.state.cursor, r.state.text.size());
    }
    // What does not fit stays out.
    const KeyResult r = PasteNumber(u("123456"), 2, [](const QString& t, QChar) { return t.size() < 3; });
    EXPECT_EQ(r.state.text, u("123"));
}

TEST(NumCalculator, KeySequences)
{
    struct Caso {
        const char* teclas;
        bool db;
        const char* visor;
    };
    // "~" stands for Esc, "<" for backspace, "\r" for Enter.
    const std::vector<Caso> casos = {
        {"100+5=", false, "105"},
        {"100/0=", false, "E"},
        {"200*50%", false, "100"},
        {"200*50%=", false, "20000"},
        {"7-10=", false, "-3"},
        {"1,5*2\r", false, "3"},
        {"1.5*2=", false, "3"},
        {"10/4=", false, "2,5"},
        {"2+3+4=", false, "9"},          // an operator completes the pending one
        {"12<", false, "1"},
        {"1<", false, "0"},
        {"5t", false, "-5"},
        {"5tt", false, "5"},
        {"9=t", false, "-9"},            // "=" without an operator leaves the entry
        {"123456789012345", false, "12345678901234"},  // 14 characters at most
        {"1,2,3", false, "1,23"},        // a second separator is ignored
        {"999999999*9999999=", false, "E"},  // 1e15 or more
        {"12+3~", false, "0"},           // Esc: plain clears the entry
        {"12+3~4=", false, "16"},
        {"12+3~4=", true, "4"},          // data-aware: Esc clears everything
        {"12+3l4=", false, "4"},         // plain L: everything
        {"12+3c4=", true, "16"},         // data-aware C: the entry
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.teclas) + (c.db ? " (db)" : ""));
        TEvNumCalculator calc(c.db);
        for (QChar k : u(c.teclas)) {
            if (k == QLatin1Char('~'))
                k = QChar(27);
            else if (k == QLatin1Char('<'))
                k = QChar(8);
            calc.HandleCalculatorKey(k);
        }
        EXPECT_EQ(calc.Display(), u(c.visor));
    }
}

TEST(NumCalculator, StartsFromTheEditsValueAndHandsBackAReadableResult)
{
    TEvNumCalculator calc;
    calc.Start(250);
    EXPECT_EQ(calc.Display(), u("250"));
    for (QChar k : u("+50="))
        calc.HandleCalculatorKey(k);
    EXPECT_EQ(calc.ResultText(), u("300"));

    calc.Start(1);
    for (QChar k : u("/10000000="))
        calc.HandleCalculatorKey(k);
    EXPECT_EQ(calc.Display(), u("1E-7"));
    EXPECT_EQ(calc.ResultText(), u("0,0000001"));
    EXPECT_DOUBLE_EQ(ParseNumberText(calc.ResultText()), 1e-7);

    // A tiny percentage becomes an entry that reads back as the same number.
    calc.Start(1);
    for (QChar k : u("*0,0000003%"))
        calc.HandleCalculatorKey(k);
    EXPECT_EQ(calc.Display(), u("0,000000003"));
    calc.HandleCalculatorKey(QLatin1Char('='));
    EXPECT_EQ(calc.Display(), u("3E-9"));
    EXPECT_EQ(calc.ResultText(), u("0,000000003"));
}

TEST(NumCalculator, KeysThatCloseThePopUp)
{
    TEvNumCalculator plain(false), db(true);
    EXPECT_EQ(plain.HandleCalculatorKey(QLatin1Char('o')), TEvNumCalculator::Action::OK);
    EXPECT_EQ(plain.HandleCalculatorKey(QLatin1Char('C')), TEvNumCalculator::Action::Cancel);
    EXPECT_EQ(db.HandleCalculatorKey(QLatin1Char('O')), TEvNumCalculator::Action::OK);
    EXPECT_EQ(db.HandleCalculatorKey(QLatin1Char('c')), TEvNumCalculator::Action::None);
    EXPECT_EQ(plain.HandleCalculatorKey(QLatin1Char('x')), TEvNumCalculator::Action::None);
}

} // namespace NumRulesTest_
