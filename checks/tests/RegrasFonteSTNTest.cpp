// The federal (STN) sources and complements of each exercise: the year
// breaks, the ends of each range and just outside them, the list text.
#include "checks/RegrasFonteSTN.h"

#include "platform/base/Exception.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace RegrasFonteSTNTest_ {

using namespace RegrasFonteSTN;

// Checks which federal sources and complements each year accepts, and the text that lists the
// sources. Two tests run the same row type through the two validators, a third gives them texts
// and a year that cannot be converted, and the last takes the list apart to check its size, form
// and some members. The helper fixes the state at SP, so only the year varies. The year also sets
// the length of an accepted source: eight digits from 2019 to 2021, four from 2022.
TContextoRegras Ctx(int ano) { return {QStringLiteral("SP"), QString::number(ano)}; }

// Serves both validator tables. The code stays text because punctuation, leading zeros and length
// are part of what is tested.
struct Caso {
    int ano;
    const char* codigo;
    bool valido;
};

// Punctuation does not matter: 1.500, 1500 and 1-500 are the same source in 2022. The length must
// fit the year, so 1.500 fails in 2021 and 1.001.0000 fails in 2022.
TEST(RegrasFonteSTN, SourcesPerExercise)
{
    // Neighbouring codes mark the ends of a range, and one code in two years marks a break. In
    // 2022, 1.539 fails, 1.540 and 1.544 pass and 1.545 fails; 1.545 still fails in 2024 and
    // passes in 2025. A detail is tied to its source: in 2019, 0222 passes with 1.410 and fails
    // with 1.420.
    const Caso casos[] = {
        // Before 2019 anything goes, unread.
        {2018, "abc", true}, {2018, "", true}, {2018, "99999999999", true},
        // 2019: group.source.detail.
        {2019, "1.001.0000", true}, {2019, "10010000", true}, {2019, "2.990.0000", true},
        {2019, "1.111.0000", true}, {2019, "1.117.0000", true}, {2019, "1.118.0000", false},
        {2019, "1.980.0000", true}, {2019, "1.981.0000", false}, {2019, "1.550.0000", false},
        {2019, "1.116.0040", true}, {2019, "1.116.0050", false}, {2019, "2.117.0060", true},
        {2019, "1.410.0222", true}, {2019, "1.420.0222", false}, {2019, "2.420.0223", true},
        {2019, "2.420.0391", true}, {2019, "1.410.0391", false}, {2019, "1.410.0211", true},
        {2019, "1.420.0215", true}, {2019, "1.420.0216", false}, {2019, "1.410.0621", true},
        {2019, "1.214.2100", false}, {2019, "3.001.0000", false}, {2019, "1.500", false},
        {2019, "", false},
        // 2020: the 410/420 details go, 214/215.2100 come.
        {2020, "1.550.0000", true}, {2020, "1.560.0000", true}, {2020, "2.961.0000", true},
        {2020, "1.962.0000", true}, {2020, "1.963.0000", false}, {2020, "1.214.2100", true},
        {2020, "2.215.2100", true}, {2020, "1.410.0222", false}, {2020, "1.410.0211", false},
        {2020, "1.410.0000", true}, {2020, "1.116.0060", true}, {2020, "1.118.0000", false},
        {2020, "1.129.0040", false},
        // 2021.
        {2021, "1.118.0000", true}, {2021, "1.119.0000", true}, {2021, "1.129.0000", true},
        {2021, "2.460.0000", true}, {2021, "1.129.0040", true}, {2021, "1.129.0060", true},
        {2021, "1.129.0050", false}, {2021, "1.500", false},
        // 2022: group.source, groups 1, 2 and 9.
        {2022, "1.500", true}, {2022, "1500", true}, {2022, "1-500", true}, {2022, "9.899", true},
        {2022, "2.501", true}, {2022, "1.502", false}, {2022, "3.500", false}, {2022, "", false},
        {2022, "1.539", false}, {2022, "1.540", true}, {2022, "1.544", true}, {2022, "1.545", false},
        {2022, "1.749", true}, {2022, "1.761", true}, {2022, "1.748", false}, {2022, "1.762", false},
        {2022, "1.869", true}, {2022, "1.863", false}, {2022, "9.880", true}, {2022, "1.001.0000", false},
        {2022, "1.605", false}, {2022, "1.712", false},
        // 2023, 2024.
        {2023, "1.502", true}, {2023, "1.605", true}, {2023, "1.662", true}, {2023, "2.712", true},
        {2023, "1.714", true}, {2023, "1.719", true}, {2023, "1.503", false}, {2023, "1.720", false},
        {2024, "1.503", true}, {2024, "1.720", true}, {2024, "9.721", true}, {2024, "1.722", false},
        {2024, "1.545", false},
        // 2025: the list's last additions and 762, not yet 863.
        {2025, "1.545", true}, {2025, "1.546", true}, {2025, "1.722", true}, {2025, "1.747", true},
        {2025, "2.748", true}, {2025, "9.804", true}, {2025, "1.805", false}, {2025, "1.762", true},
        {2025, "9.762", true}, {2025, "1.863", false}, {2025, "1.763", false},
        // 2026 and later.
        {2026, "1.762", true}, {2026, "1.863", true}, {2026, "9.863", true}, {2026, "1.804", true},
        {2030, "2.863", true}, {2030, "1.805", false}, {2030, "1.864", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(c.ano).arg(QString::fromLatin1(c.codigo)).toStdString());
        EXPECT_EQ(VALIDA_FONTESTN(Ctx(c.ano), QString::fromLatin1(c.codigo)), c.valido);
    }
}

// Complements are compared as numbers once punctuation is gone, so 1111, 01111 and 1.111 are one
// code. An empty text is refused without an exception.
TEST(RegrasFonteSTN, ComplementsPerExercise)
{
    // Codes join by year: 1070 in 2022, 3210 in 2023, 1010 in 2024. In 2025, 2301 and 2309 pass
    // while 2310 fails.
    const Caso casos[] = {
        {2019, "1111", false}, {2019, "99999999999", false},
        {2020, "1111", true},  {2020, "01111", true},  {2020, "1.111", true},  {2020, "1121", true},
        {2020, "1125", true},  {2020, "1126", false},  {2020, "1132", true},  {2020, "1133", false},
        {2020, "2151", true},  {2020, "3110", true},   {2020, "3120", true},  {2020, "3130", false},
        {2020, "1070", false}, {2020, "", false},
        {2021, "2125", true},  {2021, "1070", false},  {2021, "1001", false},
        {2022, "1070", true},  {2022, "1001", true},   {2022, "1002", true},  {2022, "1003", false},
        {2022, "3210", false},
        {2023, "3210", true},  {2023, "3220", true},   {2023, "1010", false},
        {2024, "1010", true},  {2024, "3101", true},   {2024, "3201", true},  {2024, "3202", true},
        {2024, "3221", true},  {2024, "3203", false},  {2024, "2211", false},
        {2025, "2211", true},  {2025, "2301", true},   {2025, "2309", true},  {2025, "2310", false},
        {2025, "3130", true},  {2025, "3140", true},   {2025, "5001", true},  {2025, "1071", false},
        {2026, "1071", true},  {2026, "1072", true},   {2026, "1073", false}, {2030, "1072", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(c.ano).arg(QString::fromLatin1(c.codigo)).toStdString());
        EXPECT_EQ(VALIDA_COMPL_FONTESTN(Ctx(c.ano), QString::fromLatin1(c.codigo)), c.valido);
    }
}

// The exception depends on the year, because some years answer before converting: 99999999999 is
// accepted as a source in 2018 and refused as a complement in 2019, both quietly.
TEST(RegrasFonteSTN, DigitsBeyondTheIntegerRangeRaiseWhereTheyAreRead)
{
    // Without its dots this is 1001000000000, far above 2147483647, the largest 32-bit integer. A
    // text that is merely too short, such as 1.500 in the same year, gives false instead.
    EXPECT_THROW(VALIDA_FONTESTN(Ctx(2019), QStringLiteral("1.001.0000.00000")), EConvertError);
    EXPECT_THROW(VALIDA_FONTESTN(Ctx(2022), QStringLiteral("99999999999")), EConvertError);
    EXPECT_THROW(VALIDA_COMPL_FONTESTN(Ctx(2020), QStringLiteral("99999999999")), EConvertError);
    EXPECT_THROW(VALIDA_FONTESTN(TContextoRegras{QStringLiteral("SP"), QStringLiteral("X")}, QStringLiteral("1.500")),
                 EConvertError);
}

TEST(RegrasFonteSTN, ListOfTheExercise)
{
    struct Lista {
        int ano;
        // From 2022 on the totals are multiples of three, in line with the groups 1, 2 and 9: 237
        // is 3 times 79. A source added to all three groups raises the total by three.
        int total;
        // The single quotes belong to the pattern because the items carry them in the list text.
        const char* forma;
        std::vector<const char*> com, sem;
    } listas[] = {
        {2018, 0, "", {}, {}},
        {2019, 184, R"('\d\.\d{3}\.\d{4}')", {"1.001.0000", "1.090.0000", "1.116.0040", "1.410.0222", "2.420.0391"},
         {"1.550.0000", "1.214.2100"}},
        {2020, 130, R"('\d\.\d{3}\.\d{4}')", {"2.962.0000", "1.215.2100"}, {"1.410.0222", "1.118.0000"}},
        {2021, 142, R"('\d\.\d{3}\.\d{4}')", {"1.118.0000", "2.129.0060"}, {"1.500"}},
        {2022, 237, R"('\d\.\d{3}')", {"1.500", "9.899", "2.749"}, {"1.502", "1.001.0000"}},
        {2023, 258, R"('\d\.\d{3}')", {"1.502", "9.719"}, {"1.503"}},
        {2024, 267, R"('\d\.\d{3}')", {"1.503", "2.721"}, {"1.545"}},
        {2025, 285, R"('\d\.\d{3}')", {"1.545", "9.804"}, {"1.762", "9.762"}},
        {2030, 285, R"('\d\.\d{3}')", {"1.804"}, {"1.762", "1.863"}},
    };
    for (const Lista& l : listas) {
        SCOPED_TRACE(l.ano);
        const QString texto = RETORNA_LISTA_FONTE_STN(Ctx(l.ano));
        // Splitting an empty text gives one empty item, not none, so 2018 would count 1 instead of
        // 0 without this test.
        const QStringList itens = texto.isEmpty() ? QStringList() : texto.split(QStringLiteral(", "));
        EXPECT_EQ(itens.size(), l.total);
        // A set drops repeats, so reaching the same total here proves that no code is listed
        // twice.
        EXPECT_EQ(QSet<QString>(itens.begin(), itens.end()).size(), l.total);
        // The anchors reject anything outside the quotes, such as a space left over from a
        // separator.
        const QRegularExpression forma(QStringLiteral("^%1$").arg(QString::fromLatin1(l.forma)));
        for (const QString& i : itens)
            EXPECT_TRUE(forma.match(i).hasMatch()) << i.toStdString();
        for (const char* f : l.com)
            EXPECT_TRUE(itens.contains(QStringLiteral("'%1'").arg(QString::fromLatin1(f)))) << f;
        // The list is not a mirror of the validator: 1.762 is accepted in 2025 and 1.863 in 2030,
        // yet both are expected to be absent from the text.
        for (const char* f : l.sem)
            EXPECT_FALSE(itens.contains(QStringLiteral("'%1'").arg(QString::fromLatin1(f)))) << f;
    }
}

} // namespace RegrasFonteSTNTest_
