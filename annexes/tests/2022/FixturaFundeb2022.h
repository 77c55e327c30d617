#pragma once
// The FUNDEB money of the small municipality one year on: the rows of
// FixturaFundeb2021 with every date a year later (2021 -> 2022, 2020 ->
// 2021) and the revenue codes of the 2022 chart, so every amount of annex
// VIII is the one worked out there. Beside it, the rows of a second client
// base (DB 2) that share record numbers, codes and programme numbers with
// the first:
// - revenue: allocation 501 of base 2 (group 001) with 1.000,00 on 10/03;
//   a base-2 nature of code F.502 (base 1's yield) numbered as the FUNDEB
//   transfer; detail 801/3 of base 2 under group 018 (base 1's is 066,
//   the flagged 300,00 refund of its transfer 2 must stay out);
// - expense: allocation 601 of base 2 (function 10, group 018), which the
//   procedure gives base 1's 601 payments of 15.000; subfunction 361 and
//   programme 0012 named otherwise in base 2, and base 2 alone naming
//   programme 0020 and subfunction 366;
// - one allocation of base 1, 612 12.366 0012, 018, 01, 3: 250 committed,
//   liquidated and paid on 01/07, whose subfunction only base 2 names.
#include "annexes/tests/2021/FixturaFundeb2021.h"
#include "annexes/tests/2024/Fixtura2024.h"

#include <QString>
#include <QStringList>

namespace FixturaFundeb2022 {

// Rows of the 2021 fixtures a year later: dates in quotes moved on, the
// FUNDEB codes of the 2021 chart replaced by those of 2022.
inline QStringList umAnoDepois(const QStringList& linhas)
{
    const char* const codigos[][2] = {
        {"'1758011101'", "'1751500101'"}, // FUNDEB transfer 1.7.5.1.50.0.1
        {"'1718091101'", "'1715500101'"}, // VAAT 1.7.1.5.50.0.1
        {"'1321001101'", "'1321010101'"}, // yields 1.3.2.1.01.0.1
        {"'1321005101'", "'1321050101'"}, // and 1.3.2.1.05.0.1
        {"'1118011101'", "'1112500101'"}, // IPTU
    };
    QStringList r;
    for (QString s : linhas) {
        s.replace(QStringLiteral("'2021-"), QStringLiteral("'2022-"));
        s.replace(QStringLiteral("'2020-"), QStringLiteral("'2021-"));
        for (const auto& c : codigos)
            s.replace(QLatin1String(c[0]), QLatin1String(c[1]));
        r << s;
    }
    return r;
}

// The 2022 client row and logo, then the FUNDEB rows.
inline QStringList fixtura()
{
    return Fixtura2024::fixtura({2022, false}).mid(0, 2) + umAnoDepois(FixturaFundeb2021::fixtura());
}

// The rows of the header's second base, and base 1's allocation 612.
inline QStringList duasBases()
{
    return {
        QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA, VINGRUPO) "
                       "VALUES (501, 9501, 2, 1, 'F.501', 'RECEITA DA OUTRA BASE', 'N', '001')"),
        QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                       "VALUES (901, 901, 2, 501, 501, 1000, '2022-03-10')"),
        QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, CODRENUMERO, CODRE_ORIGEM, NOMRE) "
                       "VALUES (902, 2, 'F.502', '1751500101', 'F.502', 'TRANSFERENCIA DA OUTRA BASE')"),
        QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, VINGRUPO, FONCODIGO) "
                       "VALUES (801, 3, 903, 2, '018', '01')"),
        QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
                       "VINGRUPO, FONCODIGO, CATEC) VALUES (601, 9601, 2, 1, 'N', '10', '301', '0012', '018', '01', "
                       "'31901100')"),
        QStringLiteral("INSERT INTO TABSUBFUNCAO (PK_TABSUBFUNCAO, DB, SUBFUNCAO, NOME) "
                       "VALUES (11, 2, '361', 'Fundamental da Outra Base')"),
        QStringLiteral("INSERT INTO TABSUBFUNCAO (PK_TABSUBFUNCAO, DB, SUBFUNCAO, NOME) "
                       "VALUES (12, 2, '366', 'Especial da Outra Base')"),
        QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, NOME) "
                       "VALUES (11, 2, '0012', 'Programa da Outra Base')"),
        QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, NOME) "
                       "VALUES (12, 2, '0020', 'Infantil da Outra Base')"),
        QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
                       "VINGRUPO, FONCODIGO, CATEC) VALUES (612, 612, 1, 1, 'N', '12', '366', '0012', '018', '01', "
                       "'33903900')"),
        QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE, VINGRUPO, CFPRO_ANT) "
                       "VALUES (612, 612, 612, 1, 612, 250, '2022-07-01', '018', '12.366.0012')"),
        QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, DB, VADEM, DATAE) VALUES (612, 1, 250, '2022-07-01')"),
        QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) "
                       "VALUES (1, 612, 612, '2022-07-01', 250)"),
    };
}

} // namespace FixturaFundeb2022
