// The state code that the first two digits of an invoice's access key carry.
#include "generators/2026/TdmGERA2026.h"

#include <gtest/gtest.h>

namespace CodigoUFTest_ {

struct Caso {
    const char* uf;
    int codigo;
};

struct CodigoUF : ::testing::TestWithParam<Caso> {};

TEST_P(CodigoUF, StatisticsOfficeCodeOfTheAbbreviation)
{
    EXPECT_EQ(TdmGERA2026::GeraAM_NTF_CodigoUF(QString::fromLatin1(GetParam().uf)), GetParam().codigo);
}

const Caso kCasos[] = {
    {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17}, {"MA", 21}, {"PI", 22},
    {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27}, {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32},
    {"RJ", 33}, {"SP", 35}, {"PR", 41}, {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53},
    // Anything else has no code.
    {"", 0}, {"XX", 0}, {"mg", 0}, {"MGS", 0},
};

INSTANTIATE_TEST_SUITE_P(UF, CodigoUF, ::testing::ValuesIn(kCasos), [](const auto& info) {
    return info.param.uf[0] ? std::string(info.param.uf) : std::string("vazio");
});

} // namespace CodigoUFTest_
