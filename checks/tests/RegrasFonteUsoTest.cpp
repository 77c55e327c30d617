// The use indicator, group and source code each state's court accepts per
// exercise: empty and blank codes, year breaks, lengths, text comparisons,
// the entity-specific case and the standard chart.
#include "checks/RegrasFonteUso.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>
#include <vector>

namespace RegrasFonteUsoTest_ {

// Checks, state by state and year by year, which use indicators, groups and source codes are
// accepted. Each table goes to confere, which builds the context of a row, calls the rule through
// chama and compares the outcome with one of three: accepted, refused or conversion error. The
// entity question reaches the rules as a callback, which chama answers from the row. Two tests
// work without tables: one pins the reference lists, the other counts how often the callback is
// asked.
enum class M { Iduso, Grupo, Codigo };
// Erro stands for an EConvertError and is kept apart from Nao, because a code that cannot be
// converted and a code that is refused are different results for the caller.
enum class E { Sim, Nao, Erro };

// The second text is the exercise. It stays text so that rows can hold years that are empty, not
// numeric or five digits long, and the codes keep their spaces and leading zeros.
struct Caso {
    const char* uf;
    const char* mexer;
    const char* codigo;
    E esperado;
    // The answer that the entity callback will give for this row. Rows that leave it out get
    // false.
    bool entidade = false;
    // Reaches the group rule only; in a table for one of the other two rules it would have no
    // effect.
    bool planoPadrao = false;
};

// Gives the three rules one signature, so that a single loop can serve them all. The last argument
// is dropped for the two rules that do not take it.
bool chama(M m, const TContextoRegras& c, const QString& x, bool entidade, bool plano)
{
    // Captures a copy of the flag, so the callback does not depend on the row it came from.
    const RegrasFonteUso::TesteEntidade e = [entidade] { return entidade; };
    switch (m) {
    case M::Iduso:
        return RegrasFonteUso::VALIDA_IDUSO_FR(c, x, e);
    case M::Grupo:
        return RegrasFonteUso::VALIDA_GRUPO_FR(c, x, e, plano);
    case M::Codigo:
        return RegrasFonteUso::VALIDA_CODIGO_FR(c, x, e);
    }
    // Reached only by a value outside the three enumerators; it gives the function a result on
    // that path too.
    return false;
}

// Returns void because the ASSERT macros of gtest need it: on failure they leave the function with
// a plain return.
void confere(M m, const std::vector<Caso>& casos)
{
    for (const Caso& c : casos) {
        // Marks the rows that set a flag, since otherwise pairs such as RR 2015 with 77, with and
        // without the standard chart, would read the same in a failure.
        SCOPED_TRACE(std::string(c.uf) + " " + c.mexer + " [" + c.codigo + "]" + (c.entidade ? " entidade" : "") +
                     (c.planoPadrao ? " plano padrao" : ""));
        const TContextoRegras ctx{QString::fromLatin1(c.uf), QString::fromLatin1(c.mexer)};
        const QString codigo = QString::fromLatin1(c.codigo);
        // Must come before the comparison below, which knows only accepted and not accepted and
        // would count Erro as a refusal.
        if (c.esperado == E::Erro) {
            EXPECT_THROW(chama(m, ctx, codigo, c.entidade, c.planoPadrao), EConvertError);
            continue;
        }
        bool r = false;
        // An unexpected exception ends this table, so its later rows do not run, but the calling
        // test goes on with its next statement. The assignment sits inside the macro so that the
        // result outlives the guarded call.
        ASSERT_NO_THROW(r = chama(m, ctx, codigo, c.entidade, c.planoPadrao));
        EXPECT_EQ(r, c.esperado == E::Sim);
    }
}

// The sizes are pinned along with a value on each side of an edge: 721 is in and 722 is out, 2151
// is in and 2152 is out. A code added or lost elsewhere would leave those four checks intact but
// change the size.
TEST(RegrasFonteUso, ReferenceListsHoldTheirCodes)
{
    EXPECT_EQ(RegrasFonteUso::S().tamanho(), 88u);
    EXPECT_EQ(RegrasFonteUso::C().tamanho(), 26u);
    EXPECT_TRUE(RegrasFonteUso::S().contem(721));
    EXPECT_FALSE(RegrasFonteUso::S().contem(722));
    EXPECT_TRUE(RegrasFonteUso::C().contem(2151));
    EXPECT_FALSE(RegrasFonteUso::C().contem(2152));
}

// SC has no rule in any of the three functions, so even an empty exercise and a code of letters
// pass without an exception. That also shows that the year is not converted up front for such a
// state.
TEST(RegrasFonteUso, StatesWithoutRowsAcceptEveryCode)
{
    for (M m : {M::Iduso, M::Grupo, M::Codigo})
        confere(m, {{"SC", "2026", "", E::Sim}, {"SC", "2015", "ABC", E::Sim}, {"SC", "", " ", E::Sim}});
}

// Empty, blank and non-numeric codes are handled state by state, so a shared shortcut for them
// would change results. In PA an empty code is refused and a blank one raises, while MS in 2013
// accepts a blank.
TEST(RegrasFonteUso, UseIndicator)
{
    // For MG in 2017 the entity's answer lets 7 through, but in 2023 the same answer no longer
    // helps. RO in 2024 goes by length: ABCD passes with four characters, 12345 and ABCDE fail
    // with five. MS trims, so ' 2 ' counts as 2.
    confere(M::Iduso, {
        {"PA", "2026", "", E::Nao}, {"PA", "2010", "5", E::Sim}, {"PA", "2026", "6", E::Nao},
        {"PA", "2026", " ", E::Erro}, {"PA", "2026", "X", E::Erro},
        {"MG", "2022", "", E::Sim}, {"MG", "2022", "4", E::Sim}, {"MG", "2022", "5", E::Nao},
        {"MG", "2017", "7", E::Sim, true}, {"MG", "2018", "7", E::Nao},
        {"MG", "2023", "", E::Nao}, {"MG", "2023", "2", E::Sim}, {"MG", "2023", "0", E::Nao},
        {"MG", "2023", "7", E::Nao, true},
        {"MS", "2013", " ", E::Sim}, {"MS", "2013", " 2 ", E::Sim}, {"MS", "2013", "3", E::Nao},
        {"MS", "2014", "5", E::Sim}, {"MS", "2021", "0", E::Sim}, {"MS", "2022", " ", E::Nao},
        {"MS", "2022", "5", E::Sim}, {"MS", "2023", "5", E::Nao}, {"MS", "2023", "2", E::Sim},
        {"MS", "2023", "X", E::Erro},
        {"MA", "2019", "", E::Nao}, {"MA", "2019", "X", E::Sim}, {"MA", "2020", "0", E::Sim},
        {"MA", "2021", "1", E::Nao}, {"MA", "2022", "9", E::Sim}, {"MA", "2022", "0", E::Nao},
        {"GO", "2026", "5", E::Sim}, {"GO", "2026", "6", E::Nao}, {"GO", "2026", "", E::Nao},
        {"RN", "2018", "", E::Sim}, {"RN", "2018", "X", E::Sim}, {"RN", "2019", "", E::Erro},
        {"RN", "2020", "2", E::Sim}, {"RN", "2020", "3", E::Nao}, {"RN", "2021", "X", E::Sim},
        {"RN", "2022", "", E::Nao}, {"RN", "2022", "9", E::Sim},
        {"CE", "2018", "X", E::Sim}, {"CE", "2019", "", E::Nao}, {"CE", "2019", "2", E::Sim},
        {"CE", "2026", "9", E::Nao},
        {"PI", "2018", "1", E::Nao}, {"PI", "2018", "", E::Nao}, {"PI", "2019", "", E::Erro},
        {"PI", "2021", "1", E::Sim}, {"PI", "2021", "9", E::Nao}, {"PI", "2022", "9", E::Sim},
        {"PI", "2022", "", E::Nao},
        {"BA", "2022", "X", E::Sim}, {"BA", "2023", "", E::Nao}, {"BA", "2023", "9", E::Sim},
        {"TO", "2021", "X", E::Sim}, {"TO", "2022", "", E::Erro}, {"TO", "2022", "9", E::Sim},
        {"TO", "2022", "3", E::Nao},
        {"RR", "2018", "X", E::Sim}, {"RR", "2019", "9", E::Nao}, {"RR", "2021", "", E::Nao},
        {"RR", "2022", "9", E::Sim},
        {"PB", "2021", "X", E::Sim}, {"PB", "2022", "", E::Erro}, {"PB", "2022", "2", E::Sim},
        {"RO", "2021", "X", E::Sim}, {"RO", "2022", "6", E::Sim}, {"RO", "2023", "7", E::Nao},
        {"RO", "2023", "", E::Nao}, {"RO", "2024", "12345", E::Nao}, {"RO", "2024", "ABCDE", E::Nao},
        {"RO", "2024", "ABCD", E::Sim}, {"RO", "2024", "", E::Sim},
        {"AM", "2024", "X", E::Sim}, {"AM", "2025", "", E::Erro}, {"AM", "2025", "9", E::Sim},
        {"AM", "2025", "3", E::Nao},
    });
}

// The years are ordered as text here, which gives the usual order only while they have four
// digits. The code is still converted, so X raises in 2022.
TEST(RegrasFonteUso, MatoGrossoComparesTheExerciseAsText)
{
    // 10000 begins with 1 and so sorts before 2015, which puts it under the rule of 2014, where 6
    // passes. ABC sorts after 2022, because letters come after digits, and so 9 passes as it does
    // in 2022.
    confere(M::Iduso, {
        {"MT", "2015", "5", E::Sim}, {"MT", "2015", "6", E::Nao}, {"MT", "2014", "6", E::Sim},
        {"MT", "2014", "9", E::Sim}, {"MT", "2016", "7", E::Nao}, {"MT", "2021", "0", E::Sim},
        {"MT", "2022", "0", E::Nao}, {"MT", "2022", "9", E::Sim}, {"MT", "2030", "1", E::Sim},
        {"MT", "2022", "", E::Nao}, {"MT", "2022", "X", E::Erro},
        // "999" sorts after "2022"; an exercise that is no number raises nothing.
        {"MT", "999", "0", E::Nao}, {"MT", "ABC", "9", E::Sim}, {"MT", "10000", "6", E::Sim},
    });
}

// Some rules compare the group as text and others as a number. For PB in 2019, 1 passes but 01 and
// ' 1' fail; for RN in 2022, 500 passes and 0500 fails. Trimming or converting the group for all
// states would change these results.
TEST(RegrasFonteUso, Group)
{
    // Most breaks are shown by one code in two years: 863 fails for PB in 2025 and passes in 2026,
    // while MS takes it in 2025 already. For RN in 2021, 110 fails, 111 and the four-character
    // ABCD pass, and ABC raises. For RR in 2015, 77 passes only with the standard chart, and a
    // blank fails even with it.
    confere(M::Grupo, {
        {"CE", "2021", "500", E::Nao}, {"CE", "2022", "500", E::Sim}, {"CE", "2022", "502", E::Nao},
        {"CE", "2022", "760", E::Nao}, {"CE", "2022", "761", E::Sim}, {"CE", "2022", "", E::Nao},
        {"CE", "2022", "X", E::Erro}, {"CE", "2023", "502", E::Sim}, {"CE", "2023", "898", E::Nao},
        {"CE", "2024", "704", E::Nao}, {"CE", "2024", "720", E::Sim}, {"CE", "2025", "500", E::Nao},
        {"ES", "2026", " ", E::Nao}, {"ES", "2026", "2", E::Sim}, {"ES", "2026", "3", E::Nao},
        {"ES", "2026", "2 ", E::Erro},
        {"PB", "2017", "", E::Sim}, {"PB", "2019", "1", E::Sim}, {"PB", "2019", "01", E::Nao},
        {"PB", "2019", " 1", E::Nao}, {"PB", "2018", "2", E::Sim}, {"PB", "2021", "", E::Nao},
        {"PB", "2022", "", E::Erro}, {"PB", "2022", " ", E::Erro}, {"PB", "2022", "502", E::Nao},
        {"PB", "2022", "500", E::Sim}, {"PB", "2023", "502", E::Sim}, {"PB", "2023", "720", E::Nao},
        {"PB", "2024", "720", E::Sim}, {"PB", "2025", "503", E::Sim}, {"PB", "2025", "863", E::Nao},
        {"PB", "2026", "863", E::Sim},
        {"BA", "2022", "500", E::Nao}, {"BA", "2022", "", E::Nao}, {"BA", "2023", "720", E::Nao},
        {"BA", "2024", "720", E::Sim}, {"BA", "2025", "545", E::Sim}, {"BA", "2025", "503", E::Nao},
        {"BA", "2026", "503", E::Sim},
        {"RN", "2020", "X", E::Sim}, {"RN", "2021", "110", E::Nao}, {"RN", "2021", "1100", E::Sim},
        {"RN", "2021", "111", E::Sim}, {"RN", "2021", "001", E::Sim}, {"RN", "2021", "ABCD", E::Sim},
        {"RN", "2021", " ", E::Sim}, {"RN", "2021", "ABC", E::Erro},
        {"RN", "2022", "1500", E::Nao}, {"RN", "2022", "0500", E::Nao}, {"RN", "2022", "500", E::Sim}, {"RN", "2022", "502", E::Nao},
        {"RN", "2023", "502", E::Sim}, {"RN", "2023", "720", E::Nao}, {"RN", "2024", "720", E::Sim},
        {"RN", "2025", "804", E::Sim}, {"RN", "2025", "804 ", E::Nao}, {"RN", "2025", "", E::Sim},
        {"MA", "2019", "6", E::Sim}, {"MA", "2019", "7", E::Nao}, {"MA", "2020", "2", E::Sim},
        {"MA", "2021", "3", E::Nao}, {"MA", "2022", "711", E::Nao}, {"MA", "2022", "715", E::Sim},
        {"MA", "2023", "711", E::Sim}, {"MA", "2023", "720", E::Nao}, {"MA", "2024", "721", E::Sim},
        {"MA", "2025", "763", E::Sim}, {"MA", "2025", "863", E::Nao}, {"MA", "2026", "863", E::Sim},
        {"PA", "2026", "9", E::Sim}, {"PA", "2026", "4", E::Nao}, {"PA", "2026", "", E::Nao},
        {"SP", "2017", "97", E::Sim}, {"SP", "2017", "8", E::Nao}, {"SP", "2018", "8", E::Sim},
        {"SP", "2020", "98", E::Sim}, {"SP", "2020", "19", E::Nao}, {"SP", "2021", "19", E::Sim},
        {"SP", "2021", "", E::Nao},
        {"MS", "2013", " 94 ", E::Sim}, {"MS", "2013", "95", E::Nao}, {"MS", "2014", "2", E::Sim},
        {"MS", "2022", "3", E::Nao}, {"MS", "2023", "757", E::Nao}, {"MS", "2023", "756", E::Sim},
        {"MS", "2024", "757", E::Sim}, {"MS", "2025", "863", E::Sim}, {"MS", "2025", " ", E::Nao},
        {"GO", "2026", "", E::Sim}, {"GO", "2026", "2", E::Sim}, {"GO", "2026", "3", E::Nao},
        {"MT", "2017", "9", E::Sim}, {"MT", "2018", "9", E::Nao}, {"MT", "2021", "3", E::Sim},
        {"MT", "2022", "3", E::Nao}, {"MT", "2022", "2", E::Sim}, {"MT", "2022", "", E::Sim},
        {"RS", "2022", "X", E::Sim}, {"RS", "2023", "1", E::Sim}, {"RS", "2023", "01", E::Nao},
        {"RS", "2023", "9", E::Sim}, {"RS", "2023", "3", E::Nao}, {"RS", "2023", "", E::Sim},
        {"AM", "2024", "X", E::Sim}, {"AM", "2025", "804", E::Sim}, {"AM", "2025", "", E::Nao},
        {"MG", "2022", "", E::Sim}, {"MG", "2022", "40", E::Sim}, {"MG", "2022", "41", E::Nao},
        {"MG", "2017", "41", E::Sim, true}, {"MG", "2023", "713", E::Nao}, {"MG", "2023", "712", E::Sim},
        {"MG", "2023", "503", E::Nao}, {"MG", "2024", "503", E::Sim}, {"MG", "2024", "720", E::Sim},
        {"MG", "2024", "880", E::Nao}, {"MG", "2025", "880", E::Sim}, {"MG", "2025", "860", E::Nao},
        {"MG", "2025", "804", E::Sim},
        {"TO", "2021", "X", E::Sim}, {"TO", "2022", "711", E::Nao}, {"TO", "2023", "711", E::Sim},
        {"TO", "2024", "722", E::Nao}, {"TO", "2025", "804", E::Sim}, {"TO", "2026", "X", E::Sim},
        {"RO", "2015", "X", E::Sim}, {"RO", "2016", "6", E::Sim}, {"RO", "2016", "4", E::Nao},
        {"RO", "2021", "", E::Sim}, {"RO", "2022", "3", E::Nao}, {"RO", "2022", "9", E::Sim},
        {"RR", "2013", "X", E::Sim}, {"RR", "2015", "77", E::Nao}, {"RR", "2015", "77", E::Sim, false, true},
        {"RR", "2015", " ", E::Nao, false, true}, {"RR", "2026", "X", E::Sim, false, true},
        {"RR", "2016", "911", E::Sim}, {"RR", "2017", "917", E::Sim}, {"RR", "2017", "916", E::Nao},
        {"RR", "2018", "121", E::Sim}, {"RR", "2018", "122", E::Nao}, {"RR", "2020", "550", E::Sim},
        {"RR", "2020", "129", E::Nao}, {"RR", "2021", "129", E::Sim}, {"RR", "2022", "714", E::Nao},
        {"RR", "2022", "715", E::Sim}, {"RR", "2024", "720", E::Sim}, {"RR", "2025", "762", E::Sim},
        {"RR", "2025", "763", E::Nao},
        {"PI", "2013", "X", E::Sim}, {"PI", "2017", "911", E::Sim}, {"PI", "2018", "1", E::Sim},
        {"PI", "2018", "111", E::Nao}, {"PI", "2018", "110", E::Sim}, {"PI", "2019", "111", E::Nao},
        {"PI", "2019", "90", E::Sim}, {"PI", "2020", "117", E::Sim}, {"PI", "2021", "129", E::Sim},
        {"PI", "2022", "760", E::Nao}, {"PI", "2023", "760", E::Sim}, {"PI", "2023", "720", E::Nao},
        {"PI", "2024", "720", E::Sim}, {"PI", "2025", "762", E::Sim}, {"PI", "2025", "863", E::Nao},
        {"PI", "2026", "863", E::Sim},
    });
}

// An empty code and a blank one can differ within one state and year: RO in 2016 refuses the first
// and raises on the second, while RN in 2021 refuses the first and accepts the second.
TEST(RegrasFonteUso, SourceCode)
{
    // Leading zeros often matter. RS takes 0500 in 2023 but not 500, and in 2025 it takes 1500 and
    // 9899 but not 3500. MG wants 051, not 51, and AM refuses 05001 although 5001 passes. Outer
    // spaces are ignored by ES for ' 1111 ' and by PA for ' 81 ', but for RR in 2023 a trailing
    // space raises.
    confere(M::Codigo, {
        {"PB", "2017", "X", E::Sim}, {"PB", "2017", " ", E::Nao}, {"PB", "2018", "993", E::Nao},
        {"PB", "2019", "450", E::Sim}, {"PB", "2020", "993", E::Sim}, {"PB", "2020", "118", E::Nao},
        {"PB", "2021", "118", E::Sim}, {"PB", "2022", "1001", E::Sim}, {"PB", "2022", "3210", E::Nao},
        {"PB", "2024", "3210", E::Sim}, {"PB", "2025", "2305", E::Sim}, {"PB", "2025", "1071", E::Nao},
        {"PB", "2026", "1071", E::Sim},
        {"RO", "2015", "", E::Nao}, {"RO", "2015", "1", E::Nao}, {"RO", "2016", "18", E::Nao},
        {"RO", "2016", "22", E::Sim}, {"RO", "2016", "", E::Nao}, {"RO", "2016", " ", E::Erro},
        {"RO", "2017", "46", E::Sim}, {"RO", "2018", "46", E::Nao}, {"RO", "2019", "7", E::Nao},
        {"RO", "2019", "28", E::Sim}, {"RO", "2021", "33", E::Sim}, {"RO", "2022", "712", E::Nao},
        {"RO", "2022", "711", E::Sim}, {"RO", "2023", "712", E::Sim}, {"RO", "2023", "721", E::Nao},
        {"RO", "2024", "704", E::Nao}, {"RO", "2024", "721", E::Sim}, {"RO", "2025", "804", E::Sim},
        {"RO", "2025", "704", E::Sim},
        {"ES", "2026", " 1111 ", E::Sim}, {"ES", "2026", "1001", E::Nao}, {"ES", "2026", "2151", E::Sim},
        {"ES", "2026", "", E::Nao},
        {"MA", "2017", "", E::Sim}, {"MA", "2018", "4", E::Nao}, {"MA", "2018", "5", E::Sim},
        {"MA", "2019", "35", E::Sim}, {"MA", "2019", "34", E::Nao}, {"MA", "2021", "37", E::Sim},
        {"MA", "2022", "0", E::Sim}, {"MA", "2022", "1", E::Nao}, {"MA", "2022", " ", E::Nao},
        {"MA", "2023", "", E::Sim}, {"MA", "2023", " ", E::Sim},
        {"PA", "2026", " 81 ", E::Sim}, {"PA", "2026", "3", E::Nao}, {"PA", "2026", "69", E::Nao},
        {"PA", "2026", " ", E::Nao},
        {"RR", "2021", "", E::Sim}, {"RR", "2022", "1001", E::Sim}, {"RR", "2022", "3210", E::Nao},
        {"RR", "2022", " ", E::Nao}, {"RR", "2024", "1001", E::Sim}, {"RR", "2024", "01001", E::Nao},
        {"RR", "2024", " ", E::Nao}, {"RR", "2023", "3220", E::Sim}, {"RR", "2023", "1001 ", E::Erro},
        {"RR", "2025", "5001", E::Sim}, {"RR", "2025", "1071", E::Nao}, {"RR", "2026", "1071", E::Sim},
        {"MT", "2014", "54", E::Sim}, {"MT", "2014", "55", E::Nao}, {"MT", "2014", "", E::Nao},
        {"MT", "2015", "80", E::Sim}, {"MT", "2015", "50", E::Nao}, {"MT", "2016", "13", E::Nao},
        {"MT", "2017", "13", E::Sim}, {"MT", "2017", "94", E::Nao}, {"MT", "2018", "46", E::Sim},
        {"MT", "2019", "84", E::Sim}, {"MT", "2020", "72", E::Sim}, {"MT", "2022", "502", E::Nao},
        {"MT", "2023", "502", E::Sim}, {"MT", "2024", "720", E::Sim}, {"MT", "2025", "804", E::Sim},
        {"MT", "2025", "747", E::Nao},
        {"BA", "2019", "9", E::Nao}, {"BA", "2019", "96", E::Sim}, {"BA", "2020", "9", E::Sim},
        {"BA", "2020", "97", E::Sim}, {"BA", "2020", "", E::Nao},
        {"TO", "2021", "", E::Nao}, {"TO", "2021", "X", E::Sim}, {"TO", "2022", "9020", E::Sim},
        {"TO", "2024", "9021", E::Nao}, {"TO", "2024", "5001", E::Nao}, {"TO", "2025", "5001", E::Sim},
        {"RS", "2022", "X", E::Sim}, {"RS", "2022", "", E::Nao}, {"RS", "2023", "0500", E::Sim},
        {"RS", "2023", "500", E::Nao}, {"RS", "2023", "0720", E::Nao}, {"RS", "2024", "0503", E::Sim},
        {"RS", "2025", "1500", E::Sim}, {"RS", "2025", "9899", E::Sim}, {"RS", "2025", "3500", E::Nao},
        {"RS", "2025", "500", E::Nao}, {"RS", "2025", "2804", E::Sim}, {"RS", "2025", "1505", E::Nao},
        {"AM", "2024", "X", E::Sim}, {"AM", "2025", "5001", E::Sim}, {"AM", "2025", " ", E::Nao},
        {"AM", "2025", "05001", E::Nao},
        {"MS", "2013", "505", E::Sim}, {"MS", "2013", "1", E::Nao}, {"MS", "2018", "86", E::Sim},
        {"MS", "2019", "85", E::Sim}, {"MS", "2019", "7", E::Nao}, {"MS", "2020", "7", E::Sim},
        {"MS", "2022", "66", E::Sim}, {"MS", "2023", "7350", E::Sim}, {"MS", "2024", "500", E::Nao}, {"MS", "2024", "0", E::Nao},
        {"MS", "2025", "7350", E::Nao}, {"MS", "2025", "7011", E::Sim}, {"MS", "2025", "0000", E::Sim},
        {"GO", "2019", "7", E::Nao}, {"GO", "2019", "94", E::Sim}, {"GO", "2020", "82", E::Sim},
        {"GO", "2021", "86", E::Sim}, {"GO", "2022", "34", E::Nao}, {"GO", "2022", "869", E::Sim},
        {"GO", "2024", "98", E::Sim}, {"GO", "2025", "49", E::Sim}, {"GO", "2024", "49", E::Nao},
        {"MG", "2022", "", E::Nao}, {"MG", "2022", "2", E::Sim}, {"MG", "2022", "3", E::Nao},
        {"MG", "2017", "X", E::Sim, true}, {"MG", "2017", "", E::Nao, true}, {"MG", "2023", "051", E::Sim},
        {"MG", "2023", "51", E::Nao}, {"MG", "2023", "052", E::Nao}, {"MG", "2024", "065", E::Sim},
        {"MG", "2024", "060", E::Nao},
        {"RN", "2020", "", E::Nao}, {"RN", "2020", "X", E::Sim}, {"RN", "2021", "0040", E::Sim},
        {"RN", "2021", "40", E::Nao}, {"RN", "2021", " ", E::Sim}, {"RN", "2021", "", E::Nao},
        {"RN", "2021", " 2100 ", E::Sim}, {"RN", "2022", "1123", E::Nao}, {"RN", "2022", "1124", E::Sim},
        {"RN", "2023", "3220", E::Sim}, {"RN", "2025", "5001", E::Sim}, {"RN", "2025", "", E::Nao},
    });
}

// Proves that the callback is asked late. A caller may pass a costly test, and rules that can
// answer without it must leave it alone.
TEST(RegrasFonteUso, TheEntityTestIsAskedOnlyWhereTheRuleNeedsIt)
{
    // Captured by reference, so the count survives between calls. The callback answers true, the
    // answer that lets otherwise refused MG codes through in 2017.
    int perguntas = 0;
    const RegrasFonteUso::TesteEntidade e = [&perguntas] {
        ++perguntas;
        return true;
    };
    // The exercise is no number here, so this call shows as well that SC answers without
    // converting it.
    const TContextoRegras sc{QStringLiteral("SC"), QStringLiteral("ABC")};
    EXPECT_TRUE(RegrasFonteUso::VALIDA_IDUSO_FR(sc, QStringLiteral("7"), e));
    const TContextoRegras mg2023{QStringLiteral("MG"), QStringLiteral("2023")};
    // From 2023 the entity no longer matters for MG, so 7 is refused without asking.
    EXPECT_FALSE(RegrasFonteUso::VALIDA_CODIGO_FR(mg2023, QStringLiteral("7"), e));
    const TContextoRegras mg2017{QStringLiteral("MG"), QStringLiteral("2017")};
    // 2017 is a year in which the entity does count, but an empty code is refused first, so the
    // question is still not put.
    EXPECT_FALSE(RegrasFonteUso::VALIDA_CODIGO_FR(mg2017, QString(), e));
    // Checked once after the three calls, so a failure does not say which of them asked.
    EXPECT_EQ(perguntas, 0);
    // Group 99 makes the rule put the question, and the answer true is what it accepts the code
    // on. Exactly one call is expected, so asking twice would fail the check that follows.
    EXPECT_TRUE(RegrasFonteUso::VALIDA_GRUPO_FR(mg2017, QStringLiteral("99"), e, false));
    EXPECT_EQ(perguntas, 1);
}

} // namespace RegrasFonteUsoTest_
