// The demo's exercise 2018 as scripts/demo --ano 2018 makes it: the packages
// the README gives with an empty log write every file without a log row:
// the planning instruments and the program inclusions.
#include "generators/2018/tests/DemoAno2018.h"

#include "generators/common/testkit/DemoLogVazio.h"

#include <gtest/gtest.h>

namespace DemoLogVazio2018Test_ {

using DemoLogVazio::TPacoteLimpo;

const TPacoteLimpo kPacotes[] = {
    {"AIP_maio", "AIP", "05", {"IDE", "INCPRO", "INCAMP", "IUOC", "CONSID"}},
    {"IP", "IP", "05",
     {"IDE", "ORGAO", "LPP", "LOA", "LDO", "UOC", "PRO", "AMP", "DSP", "REC", "MTFIS", "RFIS", "MTBIARREC", "CONSID"}},
    // The LRF data of every month before May: DCLRF of each leaves no row.
    {"DCLRF_janeiro", "AM", "01", {"DCLRF"}},
    {"DCLRF_fevereiro", "AM", "02", {"DCLRF"}},
    {"DCLRF_marco", "AM", "03", {"DCLRF"}},
    {"DCLRF_abril", "AM", "04", {"DCLRF"}},
};

struct DemoLogVazio2018 : DemoAno2018::Maio, ::testing::WithParamInterface<TPacoteLimpo> {
    std::pair<QByteArray, QByteArray> Escreve(const TCasoMes& c)
    {
        return DemoLogVazio::Escreve(Ano2018::Cria(g, c, QStringLiteral("2018"), saida.path() + QLatin1Char('/')), c);
    }
};

TEST_P(DemoLogVazio2018, EveryFileOfThePackageLeavesNoLogRow)
{
    DemoLogVazio::Confere(GetParam(), [this](const TCasoMes& c) { return Escreve(c); });
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoLogVazio2018, ::testing::ValuesIn(kPacotes),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace DemoLogVazio2018Test_
