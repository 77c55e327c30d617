// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: the packages
// the README gives with an empty log write every file without a log row.
#include "generators/2022/tests/DemoAno2022.h"

#include "generators/common/testkit/DemoLogVazio.h"

#include <gtest/gtest.h>

namespace DemoLogVazio2022Test_ {

using DemoLogVazio::TPacoteLimpo;

// The program inclusions of May: the decree of the 16th was imported into
// the multi-year plan, so INCAMP has nothing to warn of; and the planning
// instruments, the plan's and the guidelines' laws among them.
const TPacoteLimpo kPacotes[] = {
    {"AIP_maio", "AIP", "05", {"IDE", "INCPRO", "INCAMP", "IUOC", "INCUTE", "CONSID"}},
    {"IP", "IP", "01",
     {"IDE", "ORGAO", "LPP", "LOA", "LDO", "UOC", "PRO", "AMP", "DSP", "REC", "MTFIS", "RFIS", "MTBIARREC", "CONSID"}},
    // The LRF data of every month before May: DCLRF of each leaves no row.
    {"DCLRF_janeiro", "AM", "01", {"DCLRF"}},
    {"DCLRF_fevereiro", "AM", "02", {"DCLRF"}},
    {"DCLRF_marco", "AM", "03", {"DCLRF"}},
    {"DCLRF_abril", "AM", "04", {"DCLRF"}},
};

struct DemoLogVazio2022 : DemoAno2022::Maio, ::testing::WithParamInterface<TPacoteLimpo> {};

TEST_P(DemoLogVazio2022, EveryFileOfThePackageLeavesNoLogRow)
{
    DemoLogVazio::Confere(GetParam(), [this](const TCasoMes& c) { return Escreve(c); });
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoLogVazio2022, ::testing::ValuesIn(kPacotes),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace DemoLogVazio2022Test_
