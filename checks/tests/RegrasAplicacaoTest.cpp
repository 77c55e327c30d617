// The application-code rules of SP, ES, RN and RR by exercise, and the
// link-group check behind a group alone.
#include "checks/RegrasAplicacao.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace RegrasAplicacaoTest_ {

using RegrasAplicacao::VALIDA_APLICACAO;
using RegrasAplicacao::VALIDA_VINGRUPO;

// Unscoped, so the rows can write the bare names. Erro stands for a raised EConvertError and is a
// third outcome, not a kind of refusal: the loop below tests it before it compares any bool.
enum Esperado { Sim, Nao, Erro };

// An aggregate filled by position. The last member has a default, so a row of five values leaves
// the flag false and just the rows about refused zero codes spell it out.
struct Caso {
    const char* uf;
    // The exercise as text, because part of what is tested is who reads it as a number. With "x"
    // the SP row raises, while the ES and MG rows still get their answer.
    const char* mexer;
    // Passed on with its blanks, which matter: in 2025 "261" takes code 4, but " 261" does not
    // match the special pair and the same code is refused.
    const char* grupo;
    // Also passed as written. "004" and " 4" both read as 4 for SP's group 261, while "4 " with
    // the blank behind the digit raises.
    const char* codigo;
    Esperado esperado;
    // The flag that lets a zero code be refused. For SP's group 800 with code "000" in 2026 it
    // turns Sim into Nao; group 100 in 2026 and group 800 in 2025 stay Sim with it set.
    bool invalidaZero = false;
};

// Most SP rows come in pairs around a change of exercise, so a limit moved by one year fails on
// one side: group 312 is refused in 2019 and accepted in 2020, group 275 is accepted in 2021 and
// refused in 2022. When a year limit changes, both rows of its pair have to be looked at.
const Caso Casos[]{
    // SP's special pairs: the group written exactly so, codes by exercise.
    {"SP", "2025", "261", "4", Sim},
    {"SP", "2024", "261", "4", Nao},
    {"SP", "2024", "261", "3", Sim},
    {"SP", "2022", "263", "2", Sim},
    {"SP", "2022", "262", "3", Nao},
    {"SP", "2020", "261", "1", Nao},
    {"SP", "2021", "271", "2", Sim},
    {"SP", "2025", "274", "3", Sim},
    {"SP", "2025", "271", "4", Nao},
    {"SP", "2025", " 261", "4", Nao},
    {"SP", "2025", "261", "004", Sim},
    {"SP", "2025", "261", " 4", Sim},
    {"SP", "2025", "261", "4 ", Erro},
    // SP from 2026: a zero code may be refused for 800-804 and 900-903.
    {"SP", "2026", "800", "000", Sim},
    {"SP", "2026", "800", "000", Nao, true},
    {"SP", "2026", "804", "0000", Nao, true},
    {"SP", "2026", "900", "000", Nao, true},
    {"SP", "2026", "903", "000", Nao, true},
    {"SP", "2026", "100", "000", Sim, true},
    {"SP", "2025", "800", "000", Sim, true},
    {"SP", "2026", "800", "5", Sim},
    {"SP", "2026", "805", "000", Nao},
    // SP: groups valid at all, and those that take a code other than zero.
    {"SP", "2022", "110", "0000", Sim},
    {"SP", "2022", "110", "001", Nao},
    {"SP", "2022", "110", "00", Nao},
    {"SP", "2022", "100", "abc", Sim},
    {"SP", "2026", "100", "", Nao},
    {"SP", "2026", " ", "001", Nao},
    {"SP", "2017", "301", "000", Nao},
    {"SP", "2018", "301", "000", Sim},
    {"SP", "2017", "300", "001", Sim},
    {"SP", "2017", "310", "001", Nao},
    {"SP", "2018", "309", "001", Sim},
    {"SP", "2018", "310", "001", Nao},
    {"SP", "2017", "350", "000", Nao},
    {"SP", "2018", "350", "000", Sim},
    {"SP", "2018", "190", "000", Nao},
    {"SP", "2019", "312", "000", Nao},
    {"SP", "2020", "312", "000", Sim},
    {"SP", "2020", "312", "001", Sim},
    {"SP", "2019", "603", "000", Nao},
    {"SP", "2020", "603", "000", Sim},
    {"SP", "2019", "800", "000", Nao},
    {"SP", "2020", "800", "001", Sim},
    {"SP", "2020", "286", "001", Nao},
    {"SP", "2021", "286", "001", Sim},
    {"SP", "2020", "190", "000", Nao},
    {"SP", "2021", "190", "001", Sim},
    {"SP", "2021", "112", "000", Nao},
    {"SP", "2022", "112", "001", Sim},
    {"SP", "2021", "275", "000", Sim},
    {"SP", "2022", "275", "000", Nao},
    {"SP", "2021", "313", "000", Nao},
    {"SP", "2022", "313", "000", Sim},
    {"SP", "2022", "600", "001", Sim},
    {"SP", "2022", "610", "000", Sim},
    {"SP", "2023", "610", "000", Nao},
    {"SP", "2022", "370", "000", Nao},
    {"SP", "2023", "370", "001", Sim},
    {"SP", "2024", "113", "000", Nao},
    {"SP", "2025", "113", "001", Sim},
    {"SP", "2024", "802", "000", Nao},
    {"SP", "2025", "803", "001", Sim},
    {"SP", "2025", "804", "000", Nao},
    {"SP", "2026", "804", "001", Sim},
    {"SP", "2025", "901", "001", Sim},
    {"SP", "2025", "902", "000", Nao},
    // SP reads the group trimmed before 2019, as handed in from 2019.
    {"SP", "2018", " 100 ", "001", Sim},
    {"SP", "2019", "100 ", "001", Erro},
    {"SP", "2019", " 100", "001", Sim},
    {"SP", "2026", "abc", "001", Erro},
    {"SP", "x", "100", "001", Erro},
    // ES, every exercise.
    {"ES", "2026", "151", "30", Sim},
    {"ES", "2026", "152", "70", Sim},
    {"ES", "2026", "151", "31", Nao},
    {"ES", "2026", "151", "0", Nao},
    {"ES", "2026", "1", "0", Sim},
    {"ES", "2026", "1", "5", Sim},
    {"ES", "2026", "214", "210", Sim},
    {"ES", "2026", "215", "211", Nao},
    {"ES", "2026", "390", "90", Sim},
    {"ES", "2026", "390", "10", Sim},
    {"ES", "2026", "390", "0", Nao},
    {"ES", "2026", "920", "20", Sim},
    {"ES", "2026", "920", "30", Nao},
    {"ES", "2026", "125", "000", Nao},
    {"ES", "2026", "125", "7", Sim},
    {"ES", "2026", "119", "0", Sim},
    {"ES", "2026", "116", "0", Nao},
    {"ES", "2026", " 151 ", " 070 ", Sim},
    {"ES", "2026", "", "1", Nao},
    {"ES", "2026", "abc", "1", Erro},
    {"ES", "x", "1", "0", Sim},
    // RN: groups and codes listed in 2019 and 2020 only.
    {"RN", "2019", "410", "420", Sim},
    {"RN", "2019", "410", "40", Nao},
    {"RN", "2019", "116", "0000", Nao},
    {"RN", "2019", "560", "000", Nao},
    {"RN", "2019", "961", "000", Nao},
    {"RN", "2020", "560", "000", Sim},
    {"RN", "2020", "961", "000", Sim},
    {"RN", "2020", "560", "40", Sim},
    {"RN", "2020", "560", "0", Sim},
    {"RN", "2020", "560", "41", Nao},
    {"RN", "2020", "555", "000", Nao},
    {"RN", "2021", "abc", "xyz", Sim},
    {"RN", "2021", "1", " ", Nao},
    // RR: groups listed in 2022; other exercises accept every group.
    {"RR", "2022", "135", "1", Sim},
    {"RR", "2022", "136", "1", Nao},
    {"RR", "2022", "", "1", Nao},
    {"RR", "2022", "135", "", Nao},
    {"RR", "2021", "136", "1", Sim},
    // Other states accept anything.
    {"MG", "2026", "", "", Sim},
    {"MG", "x", "abc", "abc", Sim},
};

// One walk over the table covers all states. The expectations do not stop the test, so one run
// reports every row that differs.
TEST(RegrasAplicacao, EachStateAndExercise)
{
    for (const Caso& c : Casos) {
        // The brackets make leading and trailing blanks visible in a failure message; without them
        // the rows for "261" and " 261" would look alike.
        SCOPED_TRACE(testing::Message() << c.uf << " " << c.mexer << " [" << c.grupo << "] [" << c.codigo << "] "
                                        << c.invalidaZero);
        const TContextoRegras ctx{QString::fromLatin1(c.uf), QString::fromLatin1(c.mexer)};
        // Wrapped in a lambda so that the throwing and the comparing branch make exactly the same
        // call, and so that the call runs inside the macro that has to catch the exception.
        auto valida = [&] {
            return VALIDA_APLICACAO(ctx, QString::fromLatin1(c.grupo), QString::fromLatin1(c.codigo), c.invalidaZero);
        };
        // Erro has to be split off first: in the other branch it would compare as "not Sim" and so
        // expect a plain false.
        if (c.esperado == Erro)
            EXPECT_THROW(valida(), EConvertError);
        else
            EXPECT_EQ(valida(), c.esperado == Sim);
    }
}

// The check takes a callable as its last argument, and the cases show when its answer counts. For
// SP and RR the callable says false and a true can still come back, so the state's rules decide;
// for MG the result follows the callable.
TEST(RegrasAplicacao, AGroupAloneGoesToTheLinkGroupCheck)
{
    // 2018 is a year in which VALIDA_APLICACAO reads SP's group trimmed, as the row with " 100 "
    // shows. The link-group check still raises on "305 " in that same year.
    const TContextoRegras sp{QStringLiteral("SP"), QStringLiteral("2018")};
    // Answers false throughout, so any true obtained with it must come from the rules and not from
    // the callable.
    const auto nenhuma = [] { return false; };
    // A blank group is refused before any rule: not even SP's, which
    // accepts an empty code and raises on a blank one.
    EXPECT_FALSE(VALIDA_VINGRUPO(sp, QStringLiteral("   "), false, nenhuma));
    // A null string ends like one made of blanks: refused, with no exception.
    EXPECT_FALSE(VALIDA_VINGRUPO(sp, QString(), false, nenhuma));
    EXPECT_TRUE(VALIDA_VINGRUPO(sp, QStringLiteral("305"), false, nenhuma));
    EXPECT_FALSE(VALIDA_VINGRUPO(sp, QStringLiteral("0"), false, nenhuma));
    // Handed on untrimmed.
    EXPECT_THROW(VALIDA_VINGRUPO(sp, QStringLiteral("305 "), false, nenhuma), EConvertError);
    const TContextoRegras rr{QStringLiteral("RR"), QStringLiteral("2022")};
    // Same state, year and group as the next call, which differs in the third argument alone. That
    // argument turns the refusal of "0" into acceptance, with the callable false both times.
    EXPECT_FALSE(VALIDA_VINGRUPO(rr, QStringLiteral("0"), false, nenhuma));
    EXPECT_TRUE(VALIDA_VINGRUPO(rr, QStringLiteral("0"), true, nenhuma));
    const TContextoRegras mg{QStringLiteral("MG"), QStringLiteral("2017")};
    // The two MG calls differ in nothing but the callable, and the result changes with it.
    EXPECT_TRUE(VALIDA_VINGRUPO(mg, QStringLiteral("99"), false, [] { return true; }));
    EXPECT_FALSE(VALIDA_VINGRUPO(mg, QStringLiteral("99"), false, nenhuma));
}

} // namespace RegrasAplicacaoTest_
