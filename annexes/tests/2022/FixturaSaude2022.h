#pragma once
// The health statements' municipality of FixturaSaude2021 in 2022: the same
// revenue under the codes of the 2022 chart, with one more collection under
// the ICMS relief transfer that the 2022 statement no longer has, and the
// same health spending dated 2022.
//
// Revenue (allocation: 2022 code, amount, date):
//  1 IPTU principal 1.1.1.2.50.0.1: 10.000,00 on 15/03, 2.000,00 on 10/11
//  2 ISS principal 1.1.1.4.51.1.1: 5.000,00 on 20/04 (share not given)
//  3 the same ISS code, share 100 %: 1.000,00 on 20/04
//  4 IRRF on work 1.1.1.3.03.1.1: 1.500,35 on 05/06
//  5 FPM monthly quota 1.7.1.1.51.1.1: 20.000,00 on 10/02
//  6 ICMS share 1.7.2.1.50.0.1: 8.000,00 on 10/03
//  7 deduction of the ISS 9.1.1.1.4.51.1.1: -600,00 on 20/04
//  8 deduction of the FPM 9.5.1.7.1.1.51.1.1: -4.000,00 on 10/02 (no tax's)
//  9 ICMS relief transfer 1.7.1.9.51.0.1: 3.000,00 on 10/03
#include "annexes/tests/2021/FixturaSaude2021.h"

#include <QString>
#include <QStringList>

namespace FixturaSaude2022 {

inline QStringList receitas()
{
    QStringList s;
    struct {
        int ficha;
        const char* codre;
        const char* numero; // RECTAB.CODRENUMERO; empty: no revenue type of its own
        const char* perce;
    } const fichas[] = {
        {1, "1.1.1.2.50.0.1", "1112500100", "NULL"}, {2, "1.1.1.4.51.1.1", "1114511100", "NULL"},
        {3, "1.1.1.4.51.1.1", "", "100"},            {4, "1.1.1.3.03.1.1", "1113031100", "NULL"},
        {5, "1.7.1.1.51.1.1", "1711511100", "NULL"}, {6, "1.7.2.1.50.0.1", "1721500100", "NULL"},
        {7, "9.1.1.1.4.51.1.1", "", "NULL"},         {8, "9.5.1.7.1.1.51.1.1", "", "NULL"},
        {9, "1.7.1.9.51.0.1", "1719510100", "NULL"},
    };
    for (const auto& f : fichas) {
        s << Fixtura2024::fichaReceita(f.ficha, f.codre, f.numero, f.perce);
    }
    s << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, CODRE_REF, CODRE) "
                        "VALUES (1, 1, 7, '9.1.1.1.4.51.1.1', '1.1.1.4.51.1.1')")
      << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, CODRE_REF, CODRE) "
                        "VALUES (2, 1, 8, '9.5.1.7.1.1.51.1.1', '1.7.1.1.51.1.1')");
    struct {
        int ficha;
        const char* valor;
        const char* quando;
    } const lancamentos[] = {{1, "10000", "03-15"}, {1, "2000", "11-10"}, {2, "5000", "04-20"},
                             {3, "1000", "04-20"},  {4, "1500.35", "06-05"}, {5, "20000", "02-10"},
                             {6, "8000", "03-10"},  {7, "-600", "04-20"},   {8, "-4000", "02-10"},
                             {9, "3000", "03-10"}};
    int n = 1;
    for (const auto& r : lancamentos)
        s << QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                            "VALUES (%1, %1, 1, %2, %2, %3, '2022-%4')")
                 .arg(n++)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor), QLatin1String(r.quando));
    return s;
}

// The client row and logo of 2022, its revenue and its health spending.
inline QStringList fixtura()
{
    return Fixtura2024::fixtura({2022, false}).mid(0, 2) + receitas() + FixturaSaude2021::despesas(QStringLiteral("2022"));
}

} // namespace FixturaSaude2022
