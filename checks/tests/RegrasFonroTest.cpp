// The detail codes each state's court accepts per exercise: the court's
// lists as transcribed (their sizes), and the rules that read them (blank
// codes, year breaks, group and year, three parts, short codes, 64-bit codes).
#include "checks/RegrasFonro.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>
#include <vector>

namespace RegrasFonroTest_ {

// Each list's number of codes as the court gives it.
struct Tamanho {
    // The key handed to Lista. It joins the state to a year, except for Alagoas, whose two lists
    // cover separate parts of the code and carry no year.
    const char* lista;
    std::size_t codigos;
};

// Checks just how many codes a list holds, so one code swapped for another would go unnoticed
// here; the yes and no cases further down look at single codes. Adding a code to a list means
// raising its count in this table.
const Tamanho kTamanhos[] = {
    {"PA-2018", 83},
    {"PA-2019", 198},
    {"PA-2020", 150},
    {"PA-2021", 186},
    {"PA-2022", 189},
    {"PA-2023", 216},
    {"PA-2024", 218},
    {"PA-2025", 274},
    {"MA-2018", 28},
    {"MA-2019", 23},
    {"MA-2020", 74},
    {"MA-2021", 120},
    {"RO-2022", 26},
    {"RO-2023", 28},
    {"RO-2024", 34},
    {"RO-2025", 46},
    {"RO-2026", 48},
    {"CE-2019", 62},
    {"CE-2020", 120},
    {"CE-2022", 179},
    {"CE-2023", 204},
    {"CE-2024", 208},
    {"MT-2016", 43},
    {"MT-2017", 40},
    {"MT-2019", 43},
    {"MT-2020", 55},
    {"MT-2021", 60},
    {"MT-2022", 30},
    {"MT-2024", 34},
    {"MT-2025", 47},
    {"PE-2021", 73},
    {"PE-2022", 222},
    {"PE-2023", 285},
    {"PE-2024", 291},
    {"PE-2025", 300},
    {"SE-2020", 194},
    {"SE-2022", 297},
    {"SE-2023", 333},
    {"AL-source", 73},
    {"AL-complement", 26},
    {"MG-2023", 24},
    {"MG-2025", 29},
    {"PI-2023", 13},
    {"PI-2025", 24},
    {"PI-2026", 25},
    {"BA-2023", 27},
    {"RS-2024", 35},
    {"RS-2025", 48},
};

// A miscounted list does not end the loop, so one run names all the lists that differ.
TEST(RegrasFonro, ListsHoldTheCourtsNumberOfCodes)
{
    for (const Tamanho& t : kTamanhos) {
        SCOPED_TRACE(t.lista);
        EXPECT_EQ(RegrasFonro::Lista(QString::fromLatin1(t.lista)).tamanho(), t.codigos);
    }
    // An unknown key raises instead of giving an empty list, which would quietly refuse every
    // code.
    EXPECT_THROW(RegrasFonro::Lista(QStringLiteral("PA-1999")), std::out_of_range);
}

// Erro is a raised EConvertError and is kept apart from Nao, because several states refuse an
// unreadable code in one year and raise on it in another.
enum class E { Sim, Nao, Erro };

struct Caso {
    const char* uf;
    const char* mexer;
    // Handed to the rule exactly as written, blanks included: Rondônia raises on "1001 " because
    // of the blank at the end.
    const char* codigo;
    E esperado;
};

// Runs the rows of one test through VALIDA_FONRO_FR. It returns void because the fatal assertion
// inside leaves the function with a plain return; that ends the remaining rows of the same call,
// but not the other tests.
void confere(const std::vector<Caso>& casos)
{
    for (const Caso& c : casos) {
        const QString codigo = QString::fromUtf8(c.codigo);
        // Names state, exercise and code of the row, since a failure is reported at a line in this
        // helper and not at the row itself. The brackets show an empty or blank code.
        SCOPED_TRACE(std::string(c.uf) + " " + c.mexer + " [" + c.codigo + "]");
        const TContextoRegras ctx{QString::fromLatin1(c.uf), QString::fromLatin1(c.mexer)};
        if (c.esperado == E::Erro) {
            EXPECT_THROW(RegrasFonro::VALIDA_FONRO_FR(ctx, codigo), EConvertError);
            // A row that must raise has no yes or no to compare, so it ends here.
            continue;
        }
        // Declared outside the macro, because the assignment happens in a block of the macro's own
        // and the value is needed after it.
        bool r = false;
        // An unexpected exception becomes a failure that carries the row's trace, instead of
        // escaping from the test without it.
        ASSERT_NO_THROW(r = RegrasFonro::VALIDA_FONRO_FR(ctx, codigo));
        EXPECT_EQ(r, c.esperado == E::Sim);
    }
}

// For a state without rules neither the exercise nor the code is read, so an empty year and
// letters both pass. Paraná's neighbour in the alphabet, "PA", shows the contrast: there an empty
// or malformed exercise raises before the code can be judged. The lower-case "pa" counts as a
// state without rules.
TEST(RegrasFonro, StatesWithoutRulesAcceptEveryCode)
{
    confere({
        {"SP", "2026", "", E::Sim},
        {"SP", "2026", "  ", E::Sim},
        {"SP", "2026", "ABC", E::Sim},
        {"SC", "2018", "99999999999", E::Sim},
        // No year test without rules: an exercise that is no number does not matter.
        {"SP", "", "1", E::Sim},
        // The state is compared exactly.
        {"pa", "2019", "9", E::Sim},
        // A state with rules reads its exercise.
        {"PA", "", "1", E::Erro},
        {"PA", "20X9", "1", E::Erro},
    });
}

// In 2018 the code splits into a group digit, three digits and a year from the fifth character on.
// "21112017" reads as 2, 111 and 2017 and passes; the same code with 2018 is refused, and so is
// "2111", whose missing year counts as 2018. Group 1 does not look at the year, so "1111ABCD"
// passes where "2111ABCD" raises.
TEST(RegrasFonro, ParaGroupAndYearIn2018)
{
    confere({
        {"PA", "2017", "", E::Sim},
        {"PA", "2017", "QUALQUER", E::Sim},
        {"PA", "2018", "", E::Nao},
        {"PA", "2018", "  ", E::Nao},
        {"PA", "2018", "21112017", E::Sim},
        {"PA", "2018", "21112018", E::Nao},
        {"PA", "2018", "2111", E::Nao},
        // Blank year part: the exercise itself.
        {"PA", "2018", "2111    ", E::Nao},
        {"PA", "2018", "1111", E::Sim},
        {"PA", "2018", "11119999", E::Sim},
        {"PA", "2018", "1111ABCD", E::Sim},
        {"PA", "2018", "3111", E::Nao},
        {"PA", "2018", "1990", E::Sim},
        {"PA", "2018", "2990", E::Nao}, // group 2 stops at 950
        {"PA", "2018", "29502017", E::Sim},
        {"PA", "2018", "21212017", E::Nao},
        {"PA", "2018", "2111ABCD", E::Erro},
        {"PA", "2018", "A111", E::Erro},
    });
}

// From 2019 the whole code is looked up as one number in the list of the year, so "1001" is
// refused although 10010000 is listed. Lists do not simply grow: 11111111 is refused in 2019,
// accepted in 2020 and refused again in 2021. For 2031 the state still accepts a code, although
// its newest list is that of 2025.
TEST(RegrasFonro, ParaListsFrom2019)
{
    confere({
        {"PA", "2019", "", E::Nao},
        {"PA", "2019", "10010000", E::Sim},
        {"PA", "2019", "11160040", E::Sim},
        {"PA", "2019", "14100391", E::Sim},
        {"PA", "2019", "14200222", E::Nao},
        {"PA", "2019", "14200223", E::Sim},
        {"PA", "2019", "11111111", E::Nao},
        {"PA", "2019", "1001", E::Nao},
        {"PA", "2019", "ABC", E::Erro},
        {"PA", "2020", "11111111", E::Sim},
        {"PA", "2020", "14100111", E::Nao},
        {"PA", "2020", "14100131", E::Sim},
        {"PA", "2020", "29620000", E::Sim},
        {"PA", "2021", "14100131", E::Nao},
        {"PA", "2021", "11111111", E::Nao},
        {"PA", "2021", "10013120", E::Sim},
        {"PA", "2021", "25700003", E::Sim},
        {"PA", "2022", "15000000", E::Sim},
        {"PA", "2022", "25000000", E::Nao},
        {"PA", "2022", "25003120", E::Sim},
        {"PA", "2022", "17490060", E::Sim},
        {"PA", "2022", "10010000", E::Nao},
        {"PA", "2023", "25000000", E::Sim},
        {"PA", "2023", "15003110", E::Nao},
        {"PA", "2023", "17490060", E::Nao},
        {"PA", "2023", "27491060", E::Sim},
        {"PA", "2023", "17003230", E::Sim},
        {"PA", "2024", "17003230", E::Nao},
        {"PA", "2024", "16050000", E::Sim},
        {"PA", "2023", "16050000", E::Nao},
        {"PA", "2025", "15003101", E::Sim},
        {"PA", "2025", "15003210", E::Nao},
        {"PA", "2025", "25013210", E::Sim},
        {"PA", "2025", "17491010", E::Nao},
        {"PA", "2031", "28995001", E::Sim},
    });
}

// Blank codes and readable codes follow separate rules. In 2017 any text passes except a blank
// one. In 2022 a blank is refused, "0" and "00" both pass as zero, 1001 is refused and a letter
// raises. From 2023 the rows accept a blank code and letters alike.
TEST(RegrasFonro, MaranhaoBlankCodesAndYears)
{
    confere({
        {"MA", "2017", "", E::Nao},
        {"MA", "2017", "LETRAS", E::Sim},
        {"MA", "2018", "7", E::Sim},
        {"MA", "2018", "6", E::Nao},
        {"MA", "2018", "57", E::Sim},
        {"MA", "2018", "58", E::Nao},
        {"MA", "2019", "99", E::Sim},
        {"MA", "2019", "3", E::Nao},
        {"MA", "2020", "114000004", E::Sim},
        {"MA", "2020", "114000005", E::Nao},
        {"MA", "2020", "135000099", E::Sim},
        {"MA", "2021", "1992", E::Sim},
        {"MA", "2021", "2992", E::Nao},
        {"MA", "2022", "", E::Nao},
        {"MA", "2022", "0", E::Sim},
        {"MA", "2022", "00", E::Sim},
        {"MA", "2022", "1001", E::Nao},
        {"MA", "2022", "X", E::Erro},
        {"MA", "2023", "", E::Sim},
        {"MA", "2024", "ABCDE", E::Sim},
    });
}

// Up to 2021 the rows probe the edges of number ranges, and from 2022 single codes of the lists.
// In 2016 the code 85 passes, 86 and 98 do not, and 99 passes again; in 2019 it is 98 that passes
// and 99 that fails, with 9999 accepted on its own. In 2015 even "ABC" is refused without raising,
// whereas in 2022 it raises.
TEST(RegrasFonro, RondoniaRangesAndLists)
{
    confere({
        {"RO", "2015", "1", E::Nao},
        {"RO", "2015", "ABC", E::Nao},
        {"RO", "2016", "", E::Nao},
        {"RO", "2016", "99", E::Sim},
        {"RO", "2016", "85", E::Sim},
        {"RO", "2016", "86", E::Nao},
        {"RO", "2016", "98", E::Nao},
        {"RO", "2016", "-1", E::Nao},
        {"RO", "2017", "97", E::Sim},
        {"RO", "2018", "98", E::Nao},
        {"RO", "2019", "98", E::Sim},
        {"RO", "2019", "99", E::Nao},
        {"RO", "2019", "9999", E::Sim},
        {"RO", "2020", "104", E::Sim},
        {"RO", "2021", "105", E::Nao},
        {"RO", "2022", "3120", E::Sim},
        {"RO", "2022", "3210", E::Nao},
        {"RO", "2023", "3210", E::Sim},
        {"RO", "2023", "7001", E::Nao},
        {"RO", "2024", "7006", E::Sim},
        {"RO", "2024", "5001", E::Nao},
        {"RO", "2025", "5001", E::Sim},
        {"RO", "2025", "1071", E::Nao},
        {"RO", "2026", "1072", E::Sim},
        {"RO", "2022", "ABC", E::Erro},
        // The text as handed in: a blank after the digits is no number.
        {"RO", "2022", "1001 ", E::Erro},
    });
}

// Ten digits can exceed a signed 32-bit number, whose largest value is 2147483647. In 2019 the
// code 1410013101 fits and is judged, while 2500000000 raises. From 2020 larger codes such as
// 2410000002 are read and looked up, so narrowing the type would break those years. Twenty nines
// do not fit into 64 bits either and raise even in 2024.
TEST(RegrasFonro, CearaReadsTenDigitCodesFrom2020)
{
    confere({
        {"CE", "2019", "", E::Nao},
        {"CE", "2019", "1001000000", E::Sim},
        {"CE", "2019", "1410013101", E::Sim},
        {"CE", "2019", "1990000003", E::Sim},
        {"CE", "2019", "1990000004", E::Nao},
        {"CE", "2019", "2500000000", E::Erro},
        {"CE", "2019", "3001000000", E::Erro},
        {"CE", "2020", "1410013101", E::Nao},
        {"CE", "2020", "2410000002", E::Sim},
        {"CE", "2021", "2990000003", E::Sim},
        {"CE", "2022", "2500000000", E::Sim},
        {"CE", "2022", "2500100200", E::Sim},
        {"CE", "2022", "1899000002", E::Sim},
        {"CE", "2022", "2899000002", E::Nao},
        {"CE", "2023", "2899000002", E::Sim},
        {"CE", "2023", "1704000000", E::Sim},
        {"CE", "2024", "1704000000", E::Nao},
        {"CE", "2024", "2721000000", E::Sim},
        {"CE", "2024", "99999999999999999999", E::Erro},
    });
}

// The three states differ before their first list. Pernambuco refuses everything in 2020, even "X"
// without raising, while Sergipe in 2019 accepts any text that is not blank. Codes are compared as
// numbers, so Pernambuco's "011110000" equals 11110000. Sergipe accepts 98001151 and 98012151 in
// 2022 but not 98011151, which lies between them, so its codes cannot be replaced by a range.
TEST(RegrasFonro, MatoGrossoPernambucoSergipe)
{
    confere({
        {"MT", "2016", "", E::Nao},
        {"MT", "2016", "60000", E::Sim},
        {"MT", "2016", "22000", E::Nao},
        {"MT", "2017", "61000", E::Sim},
        {"MT", "2018", "70000", E::Sim},
        {"MT", "2018", "21000", E::Nao},
        {"MT", "2019", "23000", E::Sim},
        {"MT", "2020", "112000", E::Sim},
        {"MT", "2020", "81000", E::Nao},
        {"MT", "2021", "81000", E::Sim},
        {"MT", "2022", "901", E::Sim},
        {"MT", "2023", "3110800", E::Sim},
        {"MT", "2023", "699", E::Nao},
        {"MT", "2024", "699", E::Sim},
        {"MT", "2024", "1001750", E::Sim},
        {"MT", "2024", "1010000", E::Nao},
        {"MT", "2025", "702", E::Sim},
        {"MT", "2025", "1010000", E::Sim},
        {"PE", "2020", "11110000", E::Nao},
        {"PE", "2020", "X", E::Nao},
        {"PE", "2021", "11110000", E::Sim},
        {"PE", "2021", "011110000", E::Sim},
        {"PE", "2021", "12142100", E::Sim},
        {"PE", "2022", "95000000", E::Sim},
        {"PE", "2022", "97003120", E::Sim},
        {"PE", "2022", "15750000", E::Nao},
        {"PE", "2023", "15750000", E::Sim},
        {"PE", "2023", "97003210", E::Sim},
        {"PE", "2024", "97210000", E::Sim},
        {"PE", "2024", "97620000", E::Nao},
        {"PE", "2025", "97620000", E::Sim},
        {"SE", "2019", "", E::Nao},
        {"SE", "2019", "ABC", E::Sim},
        {"SE", "2020", "10015173", E::Sim},
        {"SE", "2021", "22909719", E::Sim},
        {"SE", "2021", "23909719", E::Nao},
        {"SE", "2022", "97077072", E::Sim},
        {"SE", "2022", "98001151", E::Sim},
        {"SE", "2022", "98012151", E::Sim},
        {"SE", "2022", "98011151", E::Nao},
        {"SE", "2022", "98981401", E::Nao},
        {"SE", "2023", "98981401", E::Sim},
        {"SE", "2023", "96693220", E::Sim},
    });
}

// From 2022 the code is cut by position: one digit, three digits, four digits. "15001001" gives 1,
// 500 and 1001, and each part has to be accepted on its own: 3 as first digit, 499 as source or
// 9999 as complement is enough for a refusal. A ninth character is ignored. Letters in the first
// two parts raise, while letters in the last one just refuse the code.
TEST(RegrasFonro, AlagoasThreeParts)
{
    confere({
        {"AL", "2021", "", E::Sim},
        {"AL", "2021", "X", E::Sim},
        {"AL", "2022", "", E::Nao},
        {"AL", "2022", "15001001", E::Sim},
        {"AL", "2022", "28993120", E::Sim},
        {"AL", "2022", "150010019", E::Sim},
        {"AL", "2022", "1500", E::Nao},
        {"AL", "2022", "1500ABCD", E::Nao},
        {"AL", "2022", "35001001", E::Nao},
        {"AL", "2022", "14991001", E::Nao},
        {"AL", "2022", "15009999", E::Nao},
        {"AL", "2022", "A5001001", E::Erro},
        {"AL", "2022", "1X001001", E::Erro},
    });
}

// For these three states the 2022 rows accept whatever is handed in, and the lists apply from
// 2023. From then on a blank code is refused for MG and BA. Neighbouring years show where a list
// changes: MG takes 1071 in 2025 but not in 2024, and PI takes 1010 in 2026 but not in 2025.
TEST(RegrasFonro, MinasPiauiBahia)
{
    confere({
        {"MG", "2022", "", E::Sim},
        {"MG", "2022", "X", E::Sim},
        {"MG", "2023", "", E::Nao},
        {"MG", "2023", "7003", E::Sim},
        {"MG", "2024", "1071", E::Nao},
        {"MG", "2025", "1071", E::Sim},
        {"MG", "2025", "5001", E::Sim},
        {"PI", "2022", "X", E::Sim},
        {"PI", "2023", "9999", E::Sim},
        {"PI", "2024", "7005", E::Nao},
        {"PI", "2025", "7005", E::Sim},
        {"PI", "2025", "1010", E::Nao},
        {"PI", "2026", "1010", E::Sim},
        {"BA", "2022", "", E::Sim},
        {"BA", "2023", "", E::Nao},
        {"BA", "2023", "3220", E::Sim},
        {"BA", "2030", "2122", E::Nao},
    });
}

// Unlike most states with lists, a blank code stays valid here in 2023 and 2024. Zero passes as
// "0" and as "00", but "12" is refused, and writing it with four characters as "0012" does not
// help. The code 3101 is refused in 2023 and accepted in 2024, and letters raise in 2025 although
// they passed in 2022.
TEST(RegrasFonro, RioGrandeDoSulShortCodes)
{
    confere({
        {"RS", "2022", "X", E::Sim},
        {"RS", "2023", "", E::Sim},
        {"RS", "2023", "12", E::Nao},
        {"RS", "2023", "0", E::Sim},
        {"RS", "2023", "00", E::Sim},
        {"RS", "2023", "1001", E::Sim},
        {"RS", "2023", "3101", E::Nao},
        {"RS", "2024", "", E::Sim},
        {"RS", "2024", "12", E::Nao},
        {"RS", "2024", "0", E::Sim},
        {"RS", "2024", "1001", E::Sim},
        {"RS", "2024", "0012", E::Nao},
        {"RS", "2024", "3101", E::Sim},
        {"RS", "2024", "2211", E::Nao},
        {"RS", "2025", "2309", E::Sim},
        {"RS", "2025", "AB", E::Erro},
    });
}

} // namespace RegrasFonroTest_
