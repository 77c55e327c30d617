#include "generators/2026/TdmGERA2026.h"

#include "core/testkit/TestInstalacao.h"

#include <gtest/gtest.h>

namespace FonteRecursoTest_ {

// The funding-source code of a row as SQL, by exercise and column set.
TEST(FonteRecurso, ExpressionByYearAndColumnSet)
{
    TestInstalacao inst;
    TdmGERA2026 dm;
    dm.AnoAtu = QStringLiteral("2026");
    struct Caso {
        const char* ano;
        bool segunda;
        const char* sql;
    };
    const Caso casos[] = {
        {"", false,
         " SUBSTRING(c.foninduso from 1 for 1) ||  SUBSTRING(c.fongrupo from 1 for 3) || "
         "SUBSTRING(c.foncodigo from 1 for 3)  "},
        {"", true, " SUBSTRING(c.fri from 1 for 1) ||  SUBSTRING(c.frg from 1 for 3) || SUBSTRING(c.frc from 1 for 3)  "},
        {"2023", false,
         " SUBSTRING(c.foninduso from 1 for 1) ||  SUBSTRING(c.fongrupo from 1 for 3) || "
         "SUBSTRING(c.foncodigo from 1 for 3)  "},
        {"2022", false, " SUBSTRING(c.foncodigo from 2 for 1) ||  SUBSTRING(c.vingrupo from 2 for 2) "},
        {"2022", true, " SUBSTRING(c.frc from 2 for 1) ||  SUBSTRING(c.vingrupo from 2 for 2) "},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(dm.SQL_Fonte_Recurso(QStringLiteral("c"), c.segunda, QString::fromLatin1(c.ano)),
                  QString::fromLatin1(c.sql))
            << c.ano << " " << c.segunda;
}

} // namespace FonteRecursoTest_
