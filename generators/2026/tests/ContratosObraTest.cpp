// The legal bases the works-execution file leaves out as low-value
// dispensations, and those it must still send.
#include "generators/common/arquivos/OBRA/ContratosObra.h"

#include <gtest/gtest.h>

namespace ContratosObraTest_ {

struct Base {
    const char* artigoInciso;
    bool baixoValor;
};

struct BaixoValor : ::testing::TestWithParam<Base> {};

TEST_P(BaixoValor, OnlyItemsOneAndTwoAreLeftOut)
{
    EXPECT_EQ(ContratosObra::Dispensa_Baixo_Valor(QString::fromUtf8(GetParam().artigoInciso)), GetParam().baixoValor)
        << GetParam().artigoInciso;
}

INSTANTIATE_TEST_SUITE_P(
    Artigos, BaixoValor,
    ::testing::Values(
        // The old law: only a text ending with item I or II.
        Base{"art 24 inciso i", true}, Base{"Art. 24, inciso II", true}, Base{"art. 24, inciso iii", false},
        Base{"art. 24, inciso ii da lei 8.666", false},
        // Law 14.133, article 75: items I and II, however written.
        Base{"art. 75, inciso ii da lei 14.133", true}, Base{"Art. 75, I, da Lei 14.133/2021", true},
        Base{"Art. 75, inc. II - Lei 14.133/2021", true},
        // Other items of article 75 (an emergency, a deserted tender) are sent.
        Base{"Art. 75, inciso VIII da Lei 14.133/2021", false}, Base{"Art. 75, inciso III da Lei 14.133/2021", false},
        Base{"Art. 75, inciso IV, alínea c, Lei 14.133/2021", false},
        // Without the law's number as the court writes it, or another article.
        Base{"art. 75, inciso ii da lei 14133", false}, Base{"Art. 74, inciso I da Lei 14.133/2021", false},
        Base{"", false}));

} // namespace ContratosObraTest_
