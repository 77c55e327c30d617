#pragma once
// Rows of the exercise 2023 beside the year fixture: the rural land tax
// collected under agreement and its deduction, and a payable of an earlier
// year paid without cash.
//
// ITR revenue (allocation: code, amount, date):
// 21 principal 1112.01.1.1.01: 1.000,00 on 12/03
// 22 fines and interest 1112.01.1.2.01: 50,00 on 12/07
// 23 active debt 1112.01.1.3.01: 200,00 on 05/05
// 24 fines and interest of active debt 1112.01.1.4.01: 30,00 on 05/05
// 25 fines 1112.01.1.5.01: 11,00; 26 interest 1112.01.1.6.01: 12,00;
// 27 fines of active debt 1112.01.1.7.01: 13,00; 28 interest of active debt
//    1112.01.1.8.01: 14,00, all on 01/02
// 29 deduction of the ITR 9112.01.1.1.01: -250,00 on 12/03
// Earlier payable (restosAnteriores): commitment 2001 of 01/01, 500/1001,
// classification 12.361.0012, 800,00, paid 300,00 on 15/03; no cash of its
// source.
#include "annexes/tests/2024/Fixtura2024.h"

#include <QString>
#include <QStringList>

namespace FixturaItr2023 {

inline QStringList receitasItr(int ano = 2023)
{
    const QString a = QString::number(ano);
    const struct {
        int ficha;
        const char* codre;
        const char* numero; // empty: a deduction, no revenue type of its own
        const char* valor;
        const char* quando;
    } fichas[] = {
        {21, "1112.01.1.1.01", "1112011101", "1000", "03-12"}, {22, "1112.01.1.2.01", "1112011201", "50", "07-12"},
        {23, "1112.01.1.3.01", "1112011301", "200", "05-05"},  {24, "1112.01.1.4.01", "1112011401", "30", "05-05"},
        {25, "1112.01.1.5.01", "1112011501", "11", "02-01"},   {26, "1112.01.1.6.01", "1112011601", "12", "02-01"},
        {27, "1112.01.1.7.01", "1112011701", "13", "02-01"},   {28, "1112.01.1.8.01", "1112011801", "14", "02-01"},
        {29, "9112.01.1.1.01", "", "-250", "03-12"},
    };
    QStringList s;
    for (const auto& f : fichas) {
        s << Fixtura2024::fichaReceita(f.ficha, f.codre, f.numero)
          << QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                            "VALUES (%1, %1, 1, %2, %2, %3, '%4-%5')")
                 .arg(200 + f.ficha)
                 .arg(f.ficha)
                 .arg(QLatin1String(f.valor), a, QLatin1String(f.quando));
    }
    s << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, CODRE_REF, CODRE) "
                        "VALUES (29, 1, 29, '9112.01.1.1.01', '1112.01.1.1.01')");
    return s;
}

inline QStringList restosAnteriores(int ano = 2023)
{
    const QString a = QString::number(ano);
    return {QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, FK_DESDIS, VADEM, DATAE, TPEM, CFPRO_ANT, FRG, "
                           "FONRO) VALUES (2001, 2001, 150, NULL, 800, '%1-01-01', 'NO', '12.361.0012', '500', '1001')")
                .arg(a),
            QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, NEMPG, FICHA, DTPAG, VAPAG) "
                           "VALUES (1, 2001, 2001, 150, '%1-03-15', 300)")
                .arg(a)};
}

} // namespace FixturaItr2023
