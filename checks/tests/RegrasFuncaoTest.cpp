// Function and subfunction codes per state and exercise: each state's own
// cases and year breaks, the ends of the national list and what the digits
// of a code make of it.
#include "checks/RegrasFuncao.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace RegrasFuncaoTest_ {

// Rows fill the fields by position, so moving a field changes the meaning of every row without a
// compile error. The two bools at the end are the easiest to swap, as the compiler can't tell them
// apart.
struct CasoFuncao {
    const char* uf;
    const char* mexer;
    // Handed over raw. The check keeps only the digits, so "04", "4" and "0-4" all count as 4,
    // while text without a digit is refused instead of raising.
    const char* x;
    // Matters for RR in 2014: 55 is refused without it and accepted with it. SP in 2026 refuses 55
    // even when it is set.
    bool plano;
    bool esperado;
};

TEST(RegrasFuncao, FunctionPerState)
{
    // Rows sit on both sides of a limit, so a list moved by one fails at once: 28 passes and 29
    // doesn't, 99 passes and 98 doesn't. 77 passes in MT but not in SP or PA, which shows the
    // extra code stays with its state. RR takes 55 in 2013 and drops it in 2014, yet "x" fails
    // even in 2013: a code needs a digit before the open year helps it.
    const CasoFuncao casos[] = {
        {"SP", "2026", "04", false, true},  {"SP", "2026", "4", false, true},  {"SP", "2026", "1", false, true},
        {"SP", "2026", "28", false, true},  {"SP", "2026", "29", false, false}, {"SP", "2026", "0", false, false},
        {"SP", "2026", "99", false, true},  {"SP", "2026", "98", false, false}, {"SP", "2026", "77", false, false},
        {"SP", "2026", "abc", false, false}, {"SP", "2026", "", false, false},  {"SP", "2026", "0-4", false, true},
        {"MT", "2020", "77", false, true},  {"MT", "2020", "28", false, true}, {"MT", "2020", "29", false, false},
        {"MT", "2020", "99", false, true},  {"PA", "2020", "77", false, false}, {"PA", "2020", "28", false, true},
        {"RR", "2013", "55", false, true},  {"RR", "2014", "55", false, false}, {"RR", "2014", "55", true, true},
        {"RR", "2014", "99", false, true},  {"RR", "2013", "x", false, false}, {"SP", "2026", "55", true, false},
    };
    for (const CasoFuncao& c : casos) {
        // The trace names the row in a failure message and lasts for one pass of the loop. The
        // bool goes through a second arg() because the call with several arguments takes strings
        // only; it prints as 0 or 1.
        SCOPED_TRACE(QStringLiteral("%1 %2 '%3' plano=%4").arg(c.uf, c.mexer, c.x).arg(c.plano).toStdString());
        const TContextoRegras ctx{QString::fromLatin1(c.uf), QString::fromLatin1(c.mexer)};
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, so one run shows
        // every row that broke.
        EXPECT_EQ(RegrasFuncao::VALIDA_FUNCAO(ctx, QString::fromLatin1(c.x), c.plano), c.esperado);
    }
}

TEST(RegrasFuncao, FunctionBeyondTheIntegerRangeRaises)
{
    // The exercise is a valid number here, so the code is the only thing that can fail to convert.
    const TContextoRegras ctx{QStringLiteral("SP"), QStringLiteral("2026")};
    // Eleven digits exceed 2147483647, the largest 32-bit integer. Having digits, the code gets
    // past the test that refuses "abc" and fails in the conversion, so callers must expect an
    // exception as well as false.
    EXPECT_THROW(RegrasFuncao::VALIDA_FUNCAO(ctx, QStringLiteral("99999999999"), false), EConvertError);
    // RR reads its exercise only then.
    const TContextoRegras semAno{QStringLiteral("RR"), QString()};
    // 55 depends on the year in RR, so the empty exercise has to be converted, and that raises.
    EXPECT_THROW(RegrasFuncao::VALIDA_FUNCAO(semAno, QStringLiteral("55"), false), EConvertError);
    // With the flag set the same call returns true, which proves that the year is not converted on
    // this path.
    EXPECT_TRUE(RegrasFuncao::VALIDA_FUNCAO(semAno, QStringLiteral("55"), true));
}

struct CasoSub {
    const char* uf;
    const char* mexer;
    // Overrides the exercise when filled; when empty, the year comes from mexer.
    const char* ano;
    const char* x;
    bool plano;
    bool esperado;
};

// The exercise 2020 lies between the two changes for SC, the loss of 601 to 604 in 2014 and the
// arrival of 245 and 246 in 2025, so neither disturbs these rows. Codes are tested in pairs around
// the ends of a run, such as 131 and 132 or 847 and 848. The last rows test the reading of digits:
// "12.2" becomes 122, "3a1" and "031" become 31, and "000" becomes 0, which is not listed.
TEST(RegrasFuncao, SubfunctionNationalListEnds)
{
    // SC has no list of its own: 2014 to 2024 is the national list alone.
    const CasoSub casos[] = {
        {"SC", "2020", "", "31", false, true},    {"SC", "2020", "", "30", false, false},
        {"SC", "2020", "", "32", false, true},    {"SC", "2020", "", "33", false, false},
        {"SC", "2020", "", "121", false, true},   {"SC", "2020", "", "131", false, true},
        {"SC", "2020", "", "132", false, false},  {"SC", "2020", "", "120", false, false},
        {"SC", "2020", "", "368", false, true},   {"SC", "2020", "", "369", false, false},
        {"SC", "2020", "", "605", false, true},   {"SC", "2020", "", "609", false, true},
        {"SC", "2020", "", "604", false, false},  {"SC", "2020", "", "610", false, false},
        {"SC", "2020", "", "841", false, true},   {"SC", "2020", "", "847", false, true},
        {"SC", "2020", "", "848", false, false},  {"SC", "2020", "", "997", false, true},
        {"SC", "2020", "", "998", false, false},  {"SC", "2020", "", "999", false, true},
        {"SC", "2020", "", "245", false, false},  {"SC", "2020", "", "244", false, true},
        {"SC", "2020", "", "779", false, false},  {"SC", "2020", "", "000", false, false},
        {"SC", "2020", "", "12.2", false, true},  {"SC", "2020", "", "3a1", false, true},
        {"SC", "2020", "", "031", false, true},   {"SC", "2020", "", "abc", false, false},
        {"SC", "2020", "", "", false, false},
    };
    for (const CasoSub& c : casos) {
        // Year and flag are left out of the trace because they are empty and false in every row of
        // this table.
        SCOPED_TRACE(QStringLiteral("%1 %2 '%3'").arg(c.uf, c.mexer, c.x).toStdString());
        const TContextoRegras ctx{QString::fromLatin1(c.uf), QString::fromLatin1(c.mexer)};
        EXPECT_EQ(RegrasFuncao::VALIDA_SUBFUNCAO(ctx, QString::fromLatin1(c.x), QString::fromLatin1(c.ano), c.plano),
                  c.esperado);
    }
}

TEST(RegrasFuncao, SubfunctionPerStateAndYear)
{
    // Most breaks are tested as a pair of years with the same code. In SP, 601 passes in 2022 and
    // fails in 2023, while 604 lasts through 2024 and 245 starts in 2025. Some rows guard gaps
    // inside a run: PI in 2013 takes 601 and 604 but not 602 or 603, and MS keeps 602 in 2025
    // without 603. For RR the flag opens the list from 2014, so 5 passes then but not in 2013, and
    // an empty code still fails.
    const CasoSub casos[] = {
        // CE has its own rows: no 601 to 604 even in early years.
        {"CE", "2013", "", "601", false, false}, {"CE", "2024", "", "245", false, false},
        {"CE", "2025", "", "245", false, true},  {"CE", "2025", "", "246", false, true},
        {"CE", "2025", "", "247", false, false},
        {"ES", "2013", "", "601", false, true},  {"ES", "2013", "", "604", false, true},
        {"ES", "2014", "", "601", false, false}, {"ES", "2025", "", "246", false, true},
        {"GO", "2024", "", "604", false, true},  {"GO", "2024", "", "245", false, false},
        {"GO", "2025", "", "245", false, true},  {"GO", "2025", "", "601", false, true},
        {"GO", "2030", "", "604", false, true},
        {"MG", "2019", "", "601", false, true},  {"MG", "2019", "", "368", false, true},
        {"MG", "2020", "", "601", false, false}, {"MG", "2020", "", "368", false, false},
        {"MG", "2021", "", "368", false, false}, {"MG", "2021", "", "367", false, true},
        {"MG", "2024", "", "245", false, false}, {"MG", "2025", "", "245", false, true},
        {"MG", "2025", "", "368", false, false},
        {"MS", "2019", "", "601", false, true},  {"MS", "2019", "", "602", false, true},
        {"MS", "2019", "", "603", false, false}, {"MS", "2020", "", "601", false, false},
        {"MS", "2025", "", "602", false, true},  {"MS", "2025", "", "603", false, false},
        {"MS", "2025", "", "246", false, true},
        {"MT", "2015", "", "779", false, true},  {"MT", "2015", "", "604", false, true},
        {"MT", "2015", "", "608", false, false}, {"MT", "2015", "", "609", false, false},
        {"MT", "2015", "", "847", false, false}, {"MT", "2015", "", "368", false, true},
        {"MT", "2016", "", "608", false, true},  {"MT", "2016", "", "368", false, false},
        {"MT", "2016", "", "847", false, false}, {"MT", "2020", "", "779", false, true},
        {"MT", "2020", "", "778", false, false}, {"MT", "2024", "", "245", false, false},
        {"MT", "2025", "", "245", false, true},  {"MT", "2025", "", "779", false, true},
        {"MT", "2025", "", "368", false, false}, {"MT", "2025", "", "603", false, true},
        {"PA", "2017", "", "847", false, false}, {"PA", "2017", "", "997", false, false},
        {"PA", "2017", "", "601", false, true},  {"PA", "2018", "", "847", false, true},
        {"PA", "2018", "", "997", false, true},  {"PA", "2018", "", "601", false, false},
        {"PA", "2025", "", "245", false, true},
        {"PE", "2013", "", "601", false, true},  {"PE", "2013", "", "608", false, false},
        {"PE", "2013", "", "847", false, false}, {"PE", "2014", "", "608", false, true},
        {"PE", "2014", "", "847", false, false}, {"PE", "2014", "", "601", false, false},
        {"PE", "2025", "", "246", false, true},  {"PE", "2025", "", "847", false, false},
        {"PI", "2013", "", "601", false, true},  {"PI", "2013", "", "602", false, false},
        {"PI", "2013", "", "603", false, false}, {"PI", "2013", "", "604", false, true},
        {"PI", "2014", "", "601", false, false}, {"PI", "2025", "", "245", false, true},
        {"RJ", "2014", "", "601", false, true},  {"RJ", "2014", "", "847", false, false},
        {"RJ", "2015", "", "601", false, false}, {"RJ", "2015", "", "847", false, false},
        {"RJ", "2025", "", "245", false, true},  {"RJ", "2025", "", "847", false, false},
        {"RR", "2013", "", "601", false, true},  {"RR", "2013", "", "847", false, true},
        {"RR", "2013", "", "5", true, false},    {"RR", "2014", "", "847", false, false},
        {"RR", "2014", "", "601", false, false}, {"RR", "2014", "", "847", true, true},
        {"RR", "2014", "", "5", true, true},     {"RR", "2014", "", "", true, false},
        {"RR", "2024", "", "245", false, false}, {"RR", "2025", "", "245", false, true},
        {"RR", "2025", "", "847", false, false}, {"RR", "2025", "", "1", true, true},
        {"SP", "2022", "", "601", false, true},  {"SP", "2023", "", "601", false, false},
        {"SP", "2023", "", "604", false, true},  {"SP", "2024", "", "604", false, true},
        {"SP", "2025", "", "604", false, false}, {"SP", "2025", "", "245", false, true},
        {"SP", "2025", "", "5", true, false},
        {"SC", "2013", "", "601", false, true},  {"SC", "2013", "", "604", false, true},
        {"SC", "2014", "", "601", false, false}, {"SC", "2024", "", "245", false, false},
        {"SC", "2025", "", "245", false, true},  {"SC", "2025", "", "246", false, true},
        {"SC", "2025", "", "601", false, false},
        // The year handed in rules over the exercise.
        {"SC", "2024", "2025", "245", false, true}, {"SC", "2024", "", "245", false, false},
        {"MG", "2025", "2019", "368", false, true},
    };
    for (const CasoSub& c : casos) {
        // The order of arguments differs from the struct's use elsewhere: the year fills %3 and
        // the code %4, so a row with an overriding year can be recognised in the message.
        SCOPED_TRACE(
            QStringLiteral("%1 %2 ano='%3' '%4' plano=%5").arg(c.uf, c.mexer, c.ano, c.x).arg(c.plano).toStdString());
        const TContextoRegras ctx{QString::fromLatin1(c.uf), QString::fromLatin1(c.mexer)};
        EXPECT_EQ(RegrasFuncao::VALIDA_SUBFUNCAO(ctx, QString::fromLatin1(c.x), QString::fromLatin1(c.ano), c.plano),
                  c.esperado);
    }
}

TEST(RegrasFuncao, SubfunctionYearThatIsNoNumberRaises)
{
    const TContextoRegras ctx{QStringLiteral("SP"), QStringLiteral("2026")};
    // The year is not reduced to its digits as the code is: "20x5" raises instead of being read as
    // 205. The code 122 is a plain number, so the exception can only come from the year.
    EXPECT_THROW(RegrasFuncao::VALIDA_SUBFUNCAO(ctx, QStringLiteral("122"), QStringLiteral("20x5"), false),
                 EConvertError);
    const TContextoRegras semAno{QStringLiteral("SP"), QString()};
    // With both the year and the exercise empty there is nothing to fall back on, and the
    // conversion of the empty text raises.
    EXPECT_THROW(RegrasFuncao::VALIDA_SUBFUNCAO(semAno, QStringLiteral("122"), QString(), false), EConvertError);
    EXPECT_THROW(RegrasFuncao::VALIDA_SUBFUNCAO(ctx, QStringLiteral("99999999999"), QString(), false), EConvertError);
    // No digits: refused before any year is read.
    EXPECT_FALSE(RegrasFuncao::VALIDA_SUBFUNCAO(semAno, QStringLiteral("x"), QString(), false));
}

} // namespace RegrasFuncaoTest_
