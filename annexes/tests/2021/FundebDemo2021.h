#pragma once
// Annex VIII of the 2021 and 2022 demos to February and to April: both
// books commit the fund's year in January (2103 2.480.000,00 on 118, 2104
// 420.000,00 on 119, 2105 70.000,00 on 166, 2106 38.000,00 on 167),
// liquidate nothing before 30/11, and bank the fund's returns of 118 and
// 119 each month; the VAAT complement's (166, 167) has no money before June.
#include <QString>
#include <gtest/gtest.h>
#include <map>

namespace FundebDemo2021 {

struct TPeriodo {
  const char *receita;  // 1.1 and 5: the returns of the period
  const char *caixa;    // 36.1: the fund's cash of 118 and 119
  const char *semCaixa; // 11: the payables not processed beyond that cash
  const char *comCaixa; // 13: the payables not processed within it
};

// `v`: the annex's rows by number (ValoresDemo::Por_Linha).
inline void Confere(const std::map<QString, QString> &v, const TPeriodo &p) {
  EXPECT_EQ(v.at(QStringLiteral("1.1")), QLatin1String(p.receita));
  EXPECT_EQ(v.at(QStringLiteral("5")), QLatin1String(p.receita));
  EXPECT_EQ(v.at(QStringLiteral("2.1")), QLatin1String("0"));
  EXPECT_EQ(v.at(QStringLiteral("36.1")), QLatin1String(p.caixa));
  EXPECT_EQ(v.at(QStringLiteral("36.2")), QLatin1String("0"));
  EXPECT_EQ(v.at(QStringLiteral("8")),
            QLatin1String("2480000|420000|2900000|70000|38000|108000"));
  EXPECT_EQ(v.at(QStringLiteral("11")), QLatin1String(p.semCaixa));
  EXPECT_EQ(v.at(QStringLiteral("12")), QLatin1String("0|0|0|0|0|0"));
  EXPECT_EQ(v.at(QStringLiteral("13")), QLatin1String(p.comCaixa));
}

} // namespace FundebDemo2021
