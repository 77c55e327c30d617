#pragma once
// Annex VIII of the 2021 and 2022 demos to February and to April: both
// books commit the fund's year in January (2103 2.480.000,00 on 118, 2104
// 420.000,00 on 119, 2105 70.000,00 on 166, 2106 38.000,00 on 167), liquidate
// nothing before 30/11, and receive no FUNDEB transfer before June (the
// fund's accounts 23 to 26 move on 30/06 and 15/12 only).
#include <QString>
#include <gtest/gtest.h>
#include <map>

namespace FundebDemoAntesDeJunho {

// `v`: the annex's rows by number (ValoresDemo::Por_Linha). Revenue and the
// fund's cash nil; every amount a payable not processed of the exercise,
// all of it without cash; no payable of earlier exercises paid.
inline void Confere(const std::map<QString, QString>& v)
{
    for (const char* linha : {"1.1", "2.1", "5", "36.1", "36.2"})
        EXPECT_EQ(v.at(QLatin1String(linha)), QLatin1String("0")) << linha;
    for (const char* linha : {"8", "11"})
        EXPECT_EQ(v.at(QLatin1String(linha)), QLatin1String("2480000|420000|2900000|70000|38000|108000")) << linha;
    for (const char* linha : {"12", "13"})
        EXPECT_EQ(v.at(QLatin1String(linha)), QLatin1String("0|0|0|0|0|0")) << linha;
}

} // namespace FundebDemoAntesDeJunho
