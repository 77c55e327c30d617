// Maranhão's compositions: the lists of 2018, 2019 and 2020 on, the padding
// of the parts in place, and the text of five positions to a line.
#include "checks/RegrasComposicoes.h"

#include <gtest/gtest.h>

namespace RegrasComposicoesTest_ {

using namespace RegrasComposicoes;

// The context holds the year as text, so the number is converted here and the tables can keep
// plain integers.
TContextoRegras Ctx(const char* uf, int ano) { return {QString::fromLatin1(uf), QString::number(ano)}; }

// Sizes and both ends catch a lost or added entry, and the order check catches a misplaced one.
// The 2026 row repeats the values of 2020, which shows that the last list stays in force.
TEST(RegrasComposicoes, ListsPerExercise)
{
    struct Caso {
        const char* uf;
        int ano;
        int total;
        const char* primeira;
        const char* ultima;
    } casos[] = {
        {"MA", 2017, 0, "", ""},
        {"MA", 2018, 56, "0.1.00.000000", "0.2.93.000000"},
        {"MA", 2019, 57, "0.1.00.000000", "0.2.93.000000"},
        {"MA", 2020, 73, "0.1.00.100000000", "0.2.93.293000000"},
        {"MA", 2026, 73, "0.1.00.100000000", "0.2.93.293000000"},
        {"SP", 2020, 0, "", ""},
        {"ma", 2020, 0, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(c.uf)).arg(c.ano).toStdString());
        // The context says SP on purpose while the state asked for goes in the second argument.
        // The MA rows still get their 56, 57 and 73 entries, so the list depends on that argument
        // and just the year is taken from the context.
        const QStringList lista = Composicoes(Ctx("SP", c.ano), QString::fromLatin1(c.uf));
        // Fatal, because front() and back() below must not run on a list that came back empty
        // against expectation.
        ASSERT_EQ(lista.size(), c.total);
        if (c.total == 0)
            continue;
        EXPECT_EQ(lista.front(), QString::fromLatin1(c.primeira));
        EXPECT_EQ(lista.back(), QString::fromLatin1(c.ultima));
        // Sorting a copy and comparing it with the list proves ascending text order. Equal
        // neighbours would survive that comparison, hence the second count once duplicates are
        // removed.
        QStringList ordenada = lista;
        ordenada.sort();
        EXPECT_EQ(lista, ordenada);
        ordenada.removeDuplicates();
        EXPECT_EQ(ordenada.size(), c.total);
    }
}

// Pairs an entry with a close neighbour that is absent, so a range that is one too long or too
// short shows up. In 2018 the entries under 0.1.14 run from 000008 to 000014, and both 000007 and
// 000015 must be missing. In 2019 the same prefix holds 000001 and 000002 but no longer 000008.
TEST(RegrasComposicoes, MembersAndNeighbours)
{
    struct Caso {
        int ano;
        const char* composicao;
        bool existe;
    } casos[] = {
        {2018, "0.1.05.000015", true},  {2018, "0.1.05.000016", true},  {2018, "0.1.05.000017", false},
        {2018, "0.1.14.000008", true},  {2018, "0.1.14.000014", true},  {2018, "0.1.14.000007", false},
        {2018, "0.1.14.000015", false}, {2018, "0.1.14.000001", false}, {2018, "0.1.15.000049", true},
        {2018, "0.1.15.000053", true},  {2018, "0.1.15.000054", false}, {2018, "0.1.22.000054", true},
        {2018, "0.1.25.000057", true},  {2018, "0.1.25.000058", false}, {2018, "0.1.90.000021", true},
        {2018, "0.1.91.000028", true},  {2018, "0.1.91.000024", false}, {2018, "0.1.32.000000", false},
        {2018, "0.1.35.000000", false}, {2018, "0.2.00.000000", false}, {2018, "0.2.03.000000", true},
        {2019, "0.1.14.000001", true},  {2019, "0.1.14.000002", true},  {2019, "0.1.14.000003", false},
        {2019, "0.1.14.000008", false}, {2019, "0.1.32.000000", true},  {2019, "0.1.35.000001", true},
        {2019, "0.1.35.000099", true},  {2019, "0.1.35.000002", false}, {2019, "0.2.00.000000", true},
        {2019, "0.2.04.000000", true},  {2019, "0.1.33.000000", false}, {2019, "0.1.15.000053", true},
        {2020, "0.1.00.100000000", true},  {2020, "0.1.05.105000016", true},  {2020, "0.1.14.114000004", true},
        {2020, "0.1.14.114000005", false}, {2020, "0.1.15.115000059", true},  {2020, "0.1.15.115000060", false},
        {2020, "0.1.29.129000001", true},  {2020, "0.1.32.132000001", true},  {2020, "0.1.35.135000099", true},
        {2020, "0.1.36.136000002", true},  {2020, "0.1.36.136000000", false}, {2020, "0.1.37.137000000", true},
        {2020, "0.2.24.224000054", true},  {2020, "0.2.24.224000055", true},  {2020, "0.2.24.224000056", false},
        {2020, "0.1.15.000049", false},    {2021, "0.1.34.134000000", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.ano).arg(QString::fromLatin1(c.composicao)).toStdString());
        // The whole text has to match, width included. "0.1.15.000049" belongs to 2018 but not to
        // 2020, where the last part has nine digits instead of six.
        EXPECT_EQ(Composicoes(Ctx("MA", c.ano), QStringLiteral("MA")).contains(QString::fromLatin1(c.composicao)),
                  c.existe);
    }
}

// The four parts are taken by reference, filled with zeros on the left and then looked up as one
// dotted text. For 2019 the parts 0, 1, 5 and 15 become 0.1.05.000015, which the list holds. The
// last part is filled to six digits in 2018 and 2019 and to nine in 2020, so "000049" grows to
// "000000049". The rows for 2017, 2021 and SP expect true with the parts unchanged, even for "x".
TEST(RegrasComposicoes, ValidCompositionPadsThePartsInPlace)
{
    struct Caso {
        const char* uf;
        int ano;
        const char* partes[4];
        // Expected contents after the call. They are checked for refused compositions too: four
        // empty parts come back as 0, 0, 00 and 000000 although the answer is false.
        const char* depois[4];
        bool valida;
    } casos[] = {
        {"MA", 2019, {"0", "1", "5", "15"}, {"0", "1", "05", "000015"}, true},
        {"MA", 2018, {"0", "1", "14", "1"}, {"0", "1", "14", "000001"}, false},
        {"MA", 2019, {"0", "1", "14", "1"}, {"0", "1", "14", "000001"}, true},
        {"MA", 2018, {"", "", "", ""}, {"0", "0", "00", "000000"}, false},
        // Longer parts are left as they are.
        {"MA", 2019, {"0", "1", "005", "15"}, {"0", "1", "005", "000015"}, false},
        {"MA", 2020, {"0", "1", "15", "115000059"}, {"0", "1", "15", "115000059"}, true},
        {"MA", 2020, {"0", "1", "15", "000049"}, {"0", "1", "15", "000000049"}, false},
        {"MA", 2020, {"0", "2", "24", "224000054"}, {"0", "2", "24", "224000054"}, true},
        {"MA", 2021, {"x", "1", "5", "15"}, {"x", "1", "5", "15"}, true},
        {"MA", 2017, {"9", "9", "9", "9"}, {"9", "9", "9", "9"}, true},
        {"SP", 2019, {"0", "1", "5", "15"}, {"0", "1", "5", "15"}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3.%4.%5.%6")
                         .arg(QString::fromLatin1(c.uf))
                         .arg(c.ano)
                         .arg(QString::fromLatin1(c.partes[0]), QString::fromLatin1(c.partes[1]),
                              QString::fromLatin1(c.partes[2]), QString::fromLatin1(c.partes[3]))
                         .toStdString());
        // New strings for each case, because the call writes into them and a padded part must not
        // leak into the next row.
        QString p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = QString::fromLatin1(c.partes[i]);
        EXPECT_EQ(Composicao_valida(Ctx(c.uf, c.ano), p[0], p[1], p[2], p[3]), c.valida);
        // Has to follow the call above, since it looks at what the call left in the parts. The
        // index is printed to tell which of the four differs.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(p[i], QString::fromLatin1(c.depois[i])) << i;
    }
}

TEST(RegrasComposicoes, TextOfFivePositionsToALine)
{
    // A lone carriage return with no line feed. Anything that splits the text into lines has to
    // use this same character, as the split further down does.
    const QString CR = QString(QChar(13));
    struct Caso {
        const char* uf;
        int ano;
        const char* filtro;
        // A QString and not a plain literal, because some rows join the separator to the text. The
        // empty rows use a null string, which compares equal to an empty one.
        QString texto;
    } casos[] = {
        {"SP", 2020, "", QString()},
        {"MA", 2018, "0.9.", QString()},
        // The counter runs over every position, matching or not.
        {"MA", 2018, "0.2.",
         CR + QStringLiteral("0.2.03.000000  0.2.12.000000  0.2.13.000000  0.2.92.000000  0.2.93.000000  ")},
        {"MA", 2018, "0.1.05", QStringLiteral("0.1.05.000015  0.1.05.000016  ")},
        {"MA", 2019, "0.1.35",
         CR + QStringLiteral("0.1.35.000000  0.1.35.000001  0.1.35.000099  ")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(c.uf)).arg(c.ano)
                         .arg(QString::fromLatin1(c.filtro)).toStdString());
        EXPECT_EQ(Composicao_valida_string(Ctx(c.uf, c.ano), QString::fromLatin1(c.filtro)), c.texto);
    }

    // An empty filter keeps all 56 entries of 2018.
    const QString todas = Composicao_valida_string(Ctx("MA", 2018), QString());
    EXPECT_TRUE(todas.startsWith(QStringLiteral("0.1.00.000000  0.1.01.000000  0.1.02.000000  0.1.05.000015  "
                                                "0.1.05.000016  ")
                                 + CR + QStringLiteral("0.1.14.000008  ")));
    const QStringList linhas = todas.split(CR);
    // 56 entries at five to a line make eleven full lines and one with a single entry. Fatal,
    // because the checks below rely on that split.
    ASSERT_EQ(linhas.size(), 12);
    EXPECT_EQ(linhas.back(), QStringLiteral("0.2.93.000000  "));
    // Stops before the last line, which is shorter. The others hold 5 times 15, that is 75
    // characters, so the two blanks after the fifth entry are part of the text.
    for (int i = 0; i + 1 < linhas.size(); ++i)
        EXPECT_EQ(linhas[i].size(), 5 * 15) << i;
}

} // namespace RegrasComposicoesTest_
