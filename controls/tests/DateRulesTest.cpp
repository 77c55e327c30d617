#include "controls/TEvDateRules.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace DateRulesTest_ {

// Today is fixed for every case of this file.
class DateRules : public ::testing::Test {
protected:
    void SetUp() override { fixa(QDate(2025, 6, 15)); }
    void TearDown() override { TEvDateRules::SetClock({}); }
    static void fixa(const QDate& d) { TEvDateRules::SetClock([d] { return d; }); }

    TEvDateRules regras;
};

QString u(const char* s)
{
    return QString::fromUtf8(s);
}


TEST_F(DateRules, NormalizeKeepsDigitsAndCompletesTheYear)
{
    struct Caso {
        const char* texto;
        int overCentury;
        const char* normal;
    };
    const std::vector<Caso> casos = {
        {"05/03/2024", 0, "05/03/2024"},
        {"5/3/2024", 0, "05/03/2024"},
        {"1_/5_/____", 0, "01/05/0000"},   // the mask's blanks are no digits
        {"1/5", 0, "01/05/0000"},
        {"", 0, "00/00/0000"},
        {"//", 0, "00/00/0000"},
        {"123/4567/24", 0, "23/67/2024"},  // of more digits the last two stay
        {"10/10/24", 0, "10/10/2024"},
        {"10/10/5", 0, "10/10/2025"},
        {"10/10/202", 0, "10/10/2202"},
        {"10/10/75", 0, "10/10/2075"},
        {"10/10/75", 50, "10/10/1975"},
        {"10/10/30", 50, "10/10/2030"},
        {"10/10/50", 50, "10/10/2050"},    // above OverCentury only
        {"10/10/175", 50, "10/10/2175"},   // three digits are never moved back
        {"10/10/12345", 0, "10/10/12345"},
        {"a1b/c2d/e2024é", 0, "01/02/2024"},
        {"01.02.2024", 0, "24/00/0000"},   // a point is no separator (the edit turns a typed one into "/")
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        regras.OverCentury = c.overCentury;
        EXPECT_EQ(regras.NormalizeDateText(u(c.texto)), u(c.normal));
    }
}

TEST_F(DateRules, EmptyValidAndMonthLength)
{
    struct Caso {
        const char* texto;
        bool vazio;
        bool valido;
    };
    const std::vector<Caso> casos = {
        {"00/00/0000", true, false},
        {"", true, false},
        {"01/01/2024", false, true},
        {"29/02/2024", false, true},
        {"29/02/2023", false, false},
        {"29/02/2000", false, true},
        {"29/02/1900", false, false},
        {"31/04/2024", false, false},
        {"00/05/2024", false, false},
        {"10/13/2024", false, false},
        {"10/00/2024", false, false},
        {"10/10/0000", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TEvDateRules::IsDateTextEmpty(u(c.texto)), c.vazio);
        EXPECT_EQ(TEvDateRules::IsDateTextValid(u(c.texto)), c.valido);
        EXPECT_EQ(TEvDateRules::DateTextToDate(u(c.texto)) != EmptyDate, c.valido);
    }
    EXPECT_EQ(TEvDateRules::MonthLength(2, 2024), 29);
    EXPECT_EQ(TEvDateRules::MonthLength(2, 2100), 28);
    EXPECT_EQ(TEvDateRules::MonthLength(12, 2023), 31);
    EXPECT_EQ(TEvDateRules::MonthLength(11, 2023), 30);
}

TEST_F(DateRules, DatesCountDaysFromTheEndOf1899)
{
    EXPECT_EQ(DateToValue(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(DateToValue(QDate(2025, 1, 1)), 45658);
    EXPECT_EQ(ValueToDate(45658), QDate(2025, 1, 1));
    EXPECT_EQ(DateToValue(QDate(1, 1, 1)), EmptyDate + 1);
    EXPECT_FALSE(ValueToDate(EmptyDate).isValid());
    EXPECT_EQ(TEvDateRules::DateTextToDate(u("01/01/2025")), 45658);
}

TEST_F(DateRules, CompletionFillsFromTodayAndLimits)
{
    struct Caso {
        const char* normal;
        const char* completo;
    };
    const std::vector<Caso> casos = {
        {"01/05/0000", "01/05/2025"},
        {"31/02/2024", "29/02/2024"},
        {"31/02/2023", "28/02/2023"},
        {"10/13/2024", "10/12/2024"},
        {"31/13/2024", "31/12/2024"},
        {"00/00/0000", "15/06/2025"},
        {"00/02/2024", "15/02/2024"},
        {"31/00/0000", "30/06/2025"},  // the month comes first, then the day is limited
        {"05/03/2024", "05/03/2024"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.normal);
        EXPECT_EQ(regras.CompleteDateText(u(c.normal)).value_or(u("(nenhuma)")), u(c.completo));
    }
    regras.Century = false;
    EXPECT_EQ(regras.CompleteDateText(u("01/05/0000")).value_or(QString()), u("01/05/25"));
}

TEST_F(DateRules, ADayMissingInAShorterMonthIsNoDate)
{
    fixa(QDate(2025, 1, 30));
    QString problema;
    EXPECT_FALSE(regras.CompleteDateText(u("00/02/2025"), &problema).has_value());
    EXPECT_EQ(problema, u("Informe o dia da data: 02/2025 não tem dia 30."));
    // The same day exists in a longer month.
    EXPECT_EQ(regras.CompleteDateText(u("00/03/2025")).value_or(QString()), u("30/03/2025"));
    fixa(QDate(2024, 3, 29));
    EXPECT_EQ(regras.CompleteDateText(u("00/02/0000")).value_or(QString()), u("29/02/2024"));
}

TEST_F(DateRules, LeavingTheEdit)
{
    fixa(QDate(2025, 1, 31));
    struct Caso {
        const char* texto;
        bool assume;
        bool aceito;
        const char* resultado;
        bool comMensagem;
    };
    const std::vector<Caso> casos = {
        {"1_/5_/____", true, true, "01/05/2025", false},
        {"1_/5_/____", false, false, "", false},
        {"31/02/2024", true, true, "29/02/2024", false},
        {"31/02/2024", false, false, "", false},
        {"5/3/24", false, true, "05/03/2024", false},  // a valid date is rewritten
        {"__/__/____", false, true, "__/__/____", false},  // empty stays as it is
        {"00/00/0000", true, true, "00/00/0000", false},
        {"__/04/2025", true, false, "", true},        // no 31st in April
        {"__/04/2025", false, false, "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + (c.assume ? " assume" : ""));
        const TEvDateRules::ExitCheck r = regras.CheckExitText(u(c.texto), c.assume);
        EXPECT_EQ(r.accepted, c.aceito);
        if (c.aceito) {
            EXPECT_EQ(r.text, u(c.resultado));
        }
        EXPECT_EQ(!r.problem.isEmpty(), c.comMensagem);
    }
}

TEST_F(DateRules, MaskAndFormatsFollowCenturyAndBaseChar)
{
    EXPECT_EQ(regras.DateEditMask(), u("99/99/9999;_"));
    EXPECT_EQ(regras.DateDisplayFormat(), u("dd/mm/yyyy"));
    EXPECT_EQ(regras.EmptyText(), u("00/00/0000"));
    EXPECT_EQ(regras.FormatEditDate(EmptyDate), u("00/00/0000"));
    EXPECT_EQ(regras.FormatEditDate(45658), u("01/01/2025"));
    regras.Century = false;
    regras.BaseChar = QLatin1Char('#');
    EXPECT_EQ(regras.DateEditMask(), u("99/99/99;#"));
    EXPECT_EQ(regras.DateDisplayFormat(), u("dd/mm/yy"));
    EXPECT_EQ(regras.FormatEditDate(EmptyDate), u("00/00/00"));
    EXPECT_EQ(regras.FormatEditDate(45658), u("01/01/25"));
    // Two-digit years are read in the current century.
    EXPECT_EQ(ValueToDate(regras.ValueOfText(u("10/10/75"))), QDate(2075, 10, 10));
}

TEST_F(DateRules, CalendarSteps)
{
    struct Caso {
        QDate de;
        int passo;
        bool shift;
        bool ctrl;
        QDate para;
    };
    const std::vector<Caso> casos = {
        {QDate(2025, 3, 31), -1, false, false, QDate(2025, 2, 28)},
        {QDate(2024, 3, 31), -1, false, false, QDate(2024, 2, 29)},
        {QDate(2025, 12, 10), +1, false, false, QDate(2026, 1, 10)},
        {QDate(2025, 1, 10), -1, false, false, QDate(2024, 12, 10)},
        {QDate(2024, 2, 29), +1, true, false, QDate(2025, 2, 28)},
        {QDate(2025, 6, 15), -1, false, true, QDate(2015, 6, 15)},
        {QDate(2025, 6, 15), +1, false, true, QDate(2035, 6, 15)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.de.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(TEvDateRules::StepCalendarDate(c.de, c.passo, c.shift, c.ctrl), c.para);
    }
}

} // namespace DateRulesTest_
