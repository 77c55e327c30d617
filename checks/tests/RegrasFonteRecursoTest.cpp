// The code sets written in the court tables' notation and the readers of a
// code text that every funding-source part rule uses.
#include "checks/RegrasFonteRecurso.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace RegrasFonteRecursoTest_ {

using RegrasFonteRecurso::Conjunto;

TEST(RegrasFonteRecurso, SuffixesKeepTheDigitsTheyAreWrittenWith)
{
    const Conjunto c("1500, 2500 x {0000, 1001}; 0 x {000, 600}; 7-9");
    EXPECT_EQ(c.tamanho(), 9u);
    for (qint64 v : {15000000LL, 15001001LL, 25000000LL, 25001001LL, 0LL, 600LL, 7LL, 8LL, 9LL})
        EXPECT_TRUE(c.contem(v)) << v;
    for (qint64 v : {1500LL, 15001000LL, 6LL, 10LL, 6000LL})
        EXPECT_FALSE(c.contem(v)) << v;

    const Conjunto faixas("1410 x {0211-0215}; 114 x {000001-000004}");
    EXPECT_EQ(faixas.tamanho(), 9u);
    EXPECT_TRUE(faixas.contem(14100213));
    EXPECT_TRUE(faixas.contem(114000004));
    EXPECT_FALSE(faixas.contem(114000005));
}

TEST(RegrasFonteRecurso, PlusAndLess)
{
    const Conjunto base("1-5, 10");
    const Conjunto r = base.mais("20, 3").menos("2-4, 99");
    EXPECT_EQ(r.tamanho(), 4u); // 1, 5, 10, 20: the 3 added is taken away again
    EXPECT_TRUE(r.contem(1));
    EXPECT_FALSE(r.contem(3));
    EXPECT_TRUE(r.contem(20));
    // The base is left as it was.
    EXPECT_TRUE(base.contem(3));
}

TEST(RegrasFonteRecurso, MiswrittenSetsAreRefused)
{
    for (const char* t : {"1,, 2", "5-3", "1 x 2", "A", "1 x {}"}) {
        SCOPED_TRACE(t);
        EXPECT_THROW(Conjunto{t}, std::logic_error);
    }
}

TEST(RegrasFonteRecurso, TheExerciseIsReadTrimmed)
{
    EXPECT_EQ(RegrasFonteRecurso::ExercicioAparado(QStringLiteral(" 2023 ")), 2023);
    EXPECT_THROW(RegrasFonteRecurso::ExercicioAparado(QStringLiteral(" ")), EConvertError);
}

} // namespace RegrasFonteRecursoTest_
