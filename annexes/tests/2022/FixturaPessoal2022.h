#pragma once
// The personnel expense and net current revenue of FixturaPessoal2021 dated
// 2022, with the revenue that only the 2022 statement reads, and a second
// client base that shares allocation, nature and entity numbers with the
// first (rows of base 2, DB 2).
//
// Further revenue of base 1 (account: code, amount on 10/03):
// 821 1215.01.1.1.01: 3.000            (servants' contribution from 2022)
// 822 1999.03.1.1.01: 400              (compensation of regimes)
// 823 7999.03.1.1.01: 250              (intra-budgetary compensation)
// 824 1321.04.1.1.01: 1.200            (yield of pension-fund investments)
// 825 1719.01.1.1.01, complement 3110: 900   (individual amendments)
// 826 1719.02.1.1.01, complement 3120: 700   (group amendments)
// 827 1719.03.1.1.01, complement 3100: 300   (neither)
// The 2021 codes 1210.04 and 1990.03 and the amendment flag of 806 count in
// no line of their own in 2022.
//
// Base 2 (segundaBase): allocation 701 of entity 1, which in base 2 is the
// legislative, liquidated 1.000 on 10/03 under its own nature 3.1.90.11.01;
// revenue account 801 (record 2801) 1321.04.2.1.01 collecting 100 on
// 10/03; accounts 808 (9111.99.1.1.01) and 809 (9517.99.1.1.01) with no
// collection; a revenue type of code 1118.01.1.1.01 whose origin is
// 1215.01.1.1.01. Joined across bases these would change lines 1, 3, 4
// and 7 and the entities' branches.
#include "annexes/tests/2021/FixturaPessoal2021.h"

#include <QString>
#include <QStringList>

namespace FixturaPessoal2022 {

inline QStringList fixtura()
{
    QStringList s = Fixtura2024::fixtura({2022, false}).mid(0, 2);
    for (const QString& c : FixturaPessoal2021::fixtura().mid(2))
        s << QString(c).replace(QLatin1String("'2021-"), QLatin1String("'2022-"));
    struct {
        int ficha;
        const char *codre, *complemento, *valor;
    } const contas[] = {
        {821, "1215.01.1.1.01", "NULL", "3000"}, {822, "1999.03.1.1.01", "NULL", "400"},
        {823, "7999.03.1.1.01", "NULL", "250"},  {824, "1321.04.1.1.01", "NULL", "1200"},
        {825, "1719.01.1.1.01", "'3110'", "900"}, {826, "1719.02.1.1.01", "'3120'", "700"},
        {827, "1719.03.1.1.01", "'3100'", "300"},
    };
    for (const auto& c : contas)
        s << QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, CODRENUMERO, CODRE_ORIGEM, NOMRE) "
                            "VALUES (%1, 1, '%2', '%3', '%2', 'RECEITA %1')")
                 .arg(c.ficha)
                 .arg(QLatin1String(c.codre), QString::fromLatin1(c.codre).remove(QLatin1Char('.')))
          << QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA, COMPFR_STN) "
                            "VALUES (%1, %1, 1, 1, '%2', 'RECEITA %1', 'N', %3)")
                 .arg(c.ficha)
                 .arg(QLatin1String(c.codre), QLatin1String(c.complemento))
          << QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                            "VALUES (%1, %1, 1, %2, %2, %3, '2022-03-10')")
                 .arg(c.ficha + 100)
                 .arg(c.ficha)
                 .arg(QLatin1String(c.valor));
    return s;
}

inline QStringList segundaBase()
{
    return {
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (1, 2, 'CÂMARA DA BASE 2', 2)"),
        QStringLiteral("INSERT INTO TABCATEC (CATEC, DB, CATEC_ORIGEM, NOME, ELEMENTO, TIPO_CAT) "
                       "VALUES ('3.1.90.11.01', 2, '3.1.90.11.01', 'Vencimentos e Vantagens Fixas', '11', 'A')"),
        QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, CATEC) "
                       "VALUES (701, 2701, 2, 1, 'N', '3.1.90.11.01')"),
        QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE) "
                       "VALUES (2701, 701, 2701, 2, 2701, 1000, '2022-03-10')"),
        QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, DB, VADEM, DATAE) VALUES (2701, 2, 1000, '2022-03-10')"),
        QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, CODRENUMERO, CODRE_ORIGEM, NOMRE) "
                       "VALUES (2901, 2, '1118.01.1.1.01', '11180111', '1215.01.1.1.01', 'RECEITA DA BASE 2')"),
        QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA) "
                       "VALUES (801, 2801, 2, 1, '1321.04.2.1.01', 'RENDIMENTOS DA BASE 2', 'N')"),
        QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA) "
                       "VALUES (808, 2808, 2, 1, '9111.99.1.1.01', 'DEDUÇÃO DA BASE 2', 'N')"),
        QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA) "
                       "VALUES (809, 2809, 2, 1, '9517.99.1.1.01', 'FUNDEB DA BASE 2', 'N')"),
        QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                       "VALUES (2001, 2001, 2, 801, 2801, 100, '2022-03-10')"),
    };
}

} // namespace FixturaPessoal2022
