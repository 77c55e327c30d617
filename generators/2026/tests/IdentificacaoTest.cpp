// The years of the multi-year plan that the planning instruments' identification
// declares for an exercise.
#include "generators/2026/TdmGERA2026.h"

#include <gtest/gtest.h>

namespace IdentificacaoTest_ {

struct AnosPlano {
    int exercicio;
    int primeiro;
};

const AnosPlano kAnos[] = {
    {2025, 2022},
    {2026, 2026},
    {2028, 2026},
    {2030, 2030},
};

TEST(PrimeiroAnoPPA, FromTheLastLeapYearOfTheExercise)
{
    for (const AnosPlano& a : kAnos)
        EXPECT_EQ(TdmGERA2026::Primeiro_Ano_PPA(a.exercicio), a.primeiro) << a.exercicio;
}

} // namespace IdentificacaoTest_
