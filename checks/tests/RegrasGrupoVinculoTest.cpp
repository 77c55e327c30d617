// The link-group rules of each state and exercise, and the suite's reading
// of a code as a whole number that every application-code rule shares.
#include "checks/RegrasGrupoVinculo.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace RegrasGrupoVinculoTest_ {

using RegrasGrupoVinculo::VERIFICA_GRUPO_VINCULO;

// Raising is an outcome of its own beside yes and no, so one table can hold refused codes and
// codes that fail to convert.
enum Esperado { Sim, Nao, Erro };

struct Caso {
    const char* uf;
    const char* mexer;
    // Passed on unchanged, blanks included, because they decide the outcome: in SP " 100" is
    // accepted, while "100 " and " " raise.
    const char* x;
    Esperado esperado;
    // Defaults to false, like the field after it, so that most rows need only four values. A row
    // that sets entidade must also spell out this one.
    bool planoPadrao = false;
    bool entidade = false;
};

// Rows are grouped by state, and within a state a code is often repeated in neighbouring years to
// pin down a change. GO refuses 85 in 2021 and takes it in 2022; SP takes 306 in 2018 and drops it
// in 2019. Some years have no list at all, as MG in 2023, where even "abc" passes. An empty code
// has no common answer: ES refuses it, PI accepts it in 2017 and RN raises in 2019.
const Caso Casos[]{
    // A state without rules, and CE, accept anything without reading it.
    {"BA", "2026", "abc", Sim},
    {"", "2026", "", Sim},
    {"CE", "2026", "abc", Sim},
    {"CE", "x", "", Sim},
    // ES: blank refused without error, the code as handed in.
    {"ES", "2026", "", Nao},
    {"ES", "2026", "   ", Nao},
    {"ES", "2026", "1", Sim},
    {"ES", "2026", "0", Nao},
    {"ES", "2026", "001", Sim},
    {"ES", "2026", "125", Sim},
    {"ES", "2026", "126", Nao},
    {"ES", "2026", "708", Sim},
    {"ES", "2026", "710", Nao},
    {"ES", "2026", "990", Sim},
    {"ES", "2012", " 990", Sim},
    {"ES", "2026", "990 ", Erro},
    // GO: 500 or more always; below it a list that grows each year.
    {"GO", "2021", "820", Sim},
    {"GO", "2021", "5000", Sim},
    {"GO", "2021", "500", Sim},
    {"GO", "2021", "499", Nao},
    {"GO", "2021", "85", Nao},
    {"GO", "2021", "84", Sim},
    {"GO", "2022", "85", Sim},
    {"GO", "2022", "96", Nao},
    {"GO", "2022", "90", Nao},
    {"GO", "2023", "90", Sim},
    {"GO", "2019", "81", Nao},
    {"GO", "2020", "81", Sim},
    {"GO", "2010", "0", Sim},
    {"GO", "2010", "1", Nao},
    {"GO", "2023", "", Nao},
    // MG: the entity-specific case accepts every code, an empty one too.
    {"MG", "2017", "99", Sim, false, true},
    {"MG", "2017", "", Sim, false, true},
    {"MG", "2017", "99", Nao},
    {"MG", "2017", "", Nao},
    {"MG", "2019", "58", Sim},
    {"MG", "2019", "59", Nao},
    {"MG", "2020", "4", Nao},
    {"MG", "2020", "5", Sim},
    {"MG", "2020", "48", Nao},
    {"MG", "2020", "30", Nao},
    {"MG", "2021", "30", Sim},
    {"MG", "2021", "68", Sim},
    {"MG", "2021", "69", Nao},
    {"MG", "2022", "93", Sim},
    {"MG", "2022", "94", Nao},
    {"MG", "2022", "9", Nao},
    {"MG", "2023", "", Sim},
    {"MG", "2023", "abc", Sim},
    // MS
    {"MS", "2013", "abc", Sim},
    {"MS", "2014", "", Nao},
    {"MS", "2014", "515", Sim},
    {"MS", "2014", "516", Nao},
    {"MS", "2014", "1", Nao},
    {"MS", "2018", "61", Sim},
    {"MS", "2019", "61", Nao},
    {"MS", "2019", "73", Nao},
    {"MS", "2019", "38", Sim},
    {"MS", "2019", "503", Sim},
    {"MS", "2020", "503", Nao},
    {"MS", "2020", "502", Sim},
    {"MS", "2020", "331", Sim},
    {"MS", "2020", "8", Sim},
    {"MS", "2021", "331", Nao},
    {"MS", "2021", "334", Sim},
    {"MS", "2021", "8", Nao},
    {"MS", "2021", "18", Sim},
    {"MS", "2022", "341", Sim},
    {"MS", "2023", "", Sim},
    // PI: an empty code is accepted; a blank one goes to the conversion.
    {"PI", "2013", "abc", Sim},
    {"PI", "2016", "250", Nao},
    {"PI", "2017", "250", Sim},
    {"PI", "2016", "", Sim},
    {"PI", "2017", "", Sim},
    {"PI", "2017", " ", Erro},
    {"PI", "2018", "410", Sim},
    {"PI", "2019", "410", Nao},
    {"PI", "2021", "129", Sim},
    {"PI", "2021", "150", Sim},
    {"PI", "2022", "999", Sim},
    {"PI", "2022", "150", Sim},
    {"PI", "2022", "110", Nao},
    {"PI", "2025", "231", Nao},
    {"PI", "2026", "231", Sim},
    {"PI", "2026", "232", Sim},
    {"PI", "2026", "233", Nao},
    // RN: in 2019 and 2020 an empty code raises.
    {"RN", "2018", "", Sim},
    {"RN", "2019", "", Erro},
    {"RN", "2019", "980", Sim},
    {"RN", "2019", "961", Nao},
    {"RN", "2020", "961", Sim},
    {"RN", "2020", "960", Nao},
    {"RN", "2021", "abc", Sim},
    // RR: the standard chart accepts every code from 2014.
    {"RR", "2013", "abc", Sim},
    {"RR", "2014", "", Sim},
    {"RR", "2021", "0", Sim},
    {"RR", "2021", "115", Nao},
    {"RR", "2022", "0", Nao},
    {"RR", "2022", "115", Sim},
    {"RR", "2022", "119", Sim},
    {"RR", "2022", "121", Nao},
    {"RR", "2022", "0", Sim, true},
    {"RR", "2014", "abc", Sim, true},
    // RS
    {"RS", "2026", "09", Sim},
    {"RS", "2026", "10", Nao},
    {"RS", "2026", "-1", Nao},
    {"RS", "2026", "", Nao},
    // SP: every year adds and removes some groups.
    {"SP", "2014", "0", Sim},
    {"SP", "2014", "140", Nao},
    {"SP", "2015", "140", Sim},
    {"SP", "2015", "212", Nao},
    {"SP", "2016", "212", Sim},
    {"SP", "2017", "618", Sim},
    {"SP", "2017", "0", Sim},
    {"SP", "2018", "0", Nao},
    {"SP", "2018", "305", Sim},
    {"SP", "2018", "306", Sim},
    {"SP", "2019", "306", Nao},
    {"SP", "2019", "299", Sim},
    {"SP", "2019", "312", Nao},
    {"SP", "2020", "312", Sim},
    {"SP", "2020", "190", Nao},
    {"SP", "2021", "190", Sim},
    {"SP", "2021", "275", Sim},
    {"SP", "2022", "275", Nao},
    {"SP", "2022", "313", Sim},
    {"SP", "2022", "610", Sim},
    {"SP", "2023", "610", Nao},
    {"SP", "2024", "622", Nao},
    {"SP", "2024", "370", Sim},
    {"SP", "2024", "113", Nao},
    {"SP", "2025", "113", Sim},
    {"SP", "2025", "804", Nao},
    {"SP", "2026", "804", Sim},
    {"SP", "2026", "903", Sim},
    {"SP", "2026", "904", Nao},
    {"SP", "2026", "", Sim},
    {"SP", "2026", " ", Erro},
    {"SP", "2026", "100 ", Erro},
    {"SP", "2026", " 100", Sim},
    {"SP", "abc", "100", Erro},
};

TEST(RegrasGrupoVinculo, EachStateAndExercise)
{
    for (const Caso& c : Casos) {
        // The square brackets make leading and trailing blanks of the code visible in a failure
        // message.
        SCOPED_TRACE(testing::Message() << c.uf << " " << c.mexer << " [" << c.x << "] plano " << c.planoPadrao
                                        << " entidade " << c.entidade);
        const TContextoRegras ctx{QString::fromLatin1(c.uf), QString::fromLatin1(c.mexer)};
        const bool entidade = c.entidade;
        // Wrapping the call delays it until one of the assertions below runs it, so an exception
        // is raised inside EXPECT_THROW and not before it. The lambda refers to locals of this
        // pass and must not outlive it.
        auto verifica = [&] {
            return VERIFICA_GRUPO_VINCULO(ctx, QString::fromLatin1(c.x), c.planoPadrao, [entidade] { return entidade; });
        };
        // Raising rows are separated first. Compared with Sim like the others, Erro would count as
        // an expected false, and the exception would escape the assertion.
        if (c.esperado == Erro)
            EXPECT_THROW(verifica(), EConvertError);
        else
            EXPECT_EQ(verifica(), c.esperado == Sim);
    }
}

TEST(RegrasGrupoVinculo, AsksTheEntityCaseOnlyWhereMGDependsOnIt)
{
    int perguntas = 0;
    // Counts through a reference, so the total is right even if the callback is copied on its way.
    // It answers true, which would let MG accept a code if it were asked.
    auto entidade = [&perguntas] {
        ++perguntas;
        return true;
    };
    // SP refuses 0 in 2018 from its own list, so the answer is settled without the callback.
    EXPECT_FALSE(VERIFICA_GRUPO_VINCULO({QStringLiteral("SP"), QStringLiteral("2018")}, QStringLiteral("0"), false,
                                        entidade));
    // From 2020 the exception no longer applies in MG: 99 is refused although the callback would
    // have said true.
    EXPECT_FALSE(VERIFICA_GRUPO_VINCULO({QStringLiteral("MG"), QStringLiteral("2020")}, QStringLiteral("99"), false,
                                        entidade));
    // Checked before the next call, so that the single question counted at the end can only belong
    // to MG in 2019.
    EXPECT_EQ(perguntas, 0);
    // In 2019 MG does ask, and the true it receives lets 99 through.
    EXPECT_TRUE(VERIFICA_GRUPO_VINCULO({QStringLiteral("MG"), QStringLiteral("2019")}, QStringLiteral("99"), false,
                                       entidade));
    // Exactly one question: a rule that asked twice for one code would fail here.
    EXPECT_EQ(perguntas, 1);
}

} // namespace RegrasGrupoVinculoTest_
