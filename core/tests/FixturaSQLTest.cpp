// A fixture that is a newer year's moved back a year is written once: the
// one line naming the newer file loads its rows as the demo's 2025 rows are
// made from 2026's (the year before first, then the year, then the two-digit
// years of numbers).
#include "core/testkit/FixturaSQL.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace FixturaSQLTest_ {

TEST(FixturaSQL, AYearEarlierMovesEachYearOnce)
{
    struct Caso {
        const char* texto;
        int ano;
        const char* esperado;
    };
    const Caso casos[] = {
        {"'2026-05-31', '2025-12-31'", 2026, "'2025-05-31', '2024-12-31'"},
        {"'012/26', '7/25'", 2026, "'012/25', '7/24'"},
        // Other years and a year of a number without its quote stay.
        {"'2027-01-01', '2024-06-30', 1/26 ", 2026, "'2027-01-01', '2024-06-30', 1/26 "},
        {"'2025-05-01', '2024-12-31', '01/25'", 2025, "'2024-05-01', '2023-12-31', '01/24'"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FixturaSQL::UmAnoAntes(QString::fromLatin1(c.texto), c.ano), QString::fromLatin1(c.esperado))
            << c.texto;
}

TEST(FixturaSQL, AFixtureNamingANewerOneLoadsItsRowsMovedBack)
{
    const QString pasta = QStringLiteral("core/tests/fixtures/um_ano_antes/");
    EXPECT_EQ(FixturaSQL::Comandos(pasta, QStringLiteral("2025/linhas.sql")),
              (QStringList{QStringLiteral("INSERT INTO T (A, B, C) VALUES ('2025-05-31', '2024-12-31', '012/25')"),
                           QStringLiteral("INSERT INTO T (A, B, C) VALUES ('2027-01-01', '2024-06-30', '7/24')")}));
    // One named by another is moved back once more.
    EXPECT_EQ(FixturaSQL::Comandos(pasta, QStringLiteral("2024/linhas.sql")),
              (QStringList{QStringLiteral("INSERT INTO T (A, B, C) VALUES ('2024-05-31', '2023-12-31', '012/24')"),
                           QStringLiteral("INSERT INTO T (A, B, C) VALUES ('2027-01-01', '2023-06-30', '7/23')")}));
}

TEST(FixturaSQL, ANewerFileOutsideAYearsFolderFails)
{
    EXPECT_NONFATAL_FAILURE(
        EXPECT_TRUE(FixturaSQL::Comandos(QStringLiteral("core/tests/fixtures/um_ano_antes/"), QStringLiteral("sem_ano.sql"))
                        .isEmpty()),
        "names one file in a year's folder");
}

} // namespace FixturaSQLTest_
