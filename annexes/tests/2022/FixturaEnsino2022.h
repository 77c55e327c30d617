#pragma once
// Education revenue and spending of 2022 for annexes II and III: the 2021
// fixture in the 2022 chart, plus (allocation: amount, date)
// 13 ICMS tax-credit financial aid (1.7.1.9.61.0.1): 3.000,00 on 10/06,
//    and its FUNDEB deduction from allocation 9: -600,00 on 10/06
// 14 IVVC active debt (1.1.1.4.52.0.3): 700,00 on 15/07
// 15 IVVC fines and interest of active debt (1.1.1.4.52.0.4): 50,00 on 05/11
// 12 deduction of the IVVC active debt: -150,00 on 15/07
// and, apart, a second client base (DB 2) sharing allocation numbers and
// codes whose rows count nowhere when joined within their own base.
#include "annexes/tests/2021/FixturaEnsino2021.h"
#include "annexes/tests/2024/Fixtura2024.h"

#include <QString>
#include <QStringList>

namespace FixturaEnsino2022 {

// The fuel-tax deduction: its allocation, its revenue type and the
// deduction record, with `ano`'s dates.
inline QStringList deducaoIVVC(int ano)
{
    const QString a = QString::number(ano);
    return {QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, CODRENUMERO, CODRE_ORIGEM, NOMRE) "
                           "VALUES (14, 1, '1.1.1.4.52.0.3', '1114520300', '1.1.1.4.52.0.3', 'IVVC DIVIDA ATIVA')"),
            QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA) "
                           "VALUES (12, 12, 1, 1, '9.1.1.1.4.52.0.3', 'DEDUCAO IVVC', 'N')"),
            QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, CODRE_REF, CODRE) "
                           "VALUES (3, 1, 12, '9.1.1.1.4.52.0.3', '1.1.1.4.52.0.3')"),
            QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                           "VALUES (104, 104, 1, 12, 12, -150, '%1-07-15')")
                .arg(a)};
}

inline QStringList linhas()
{
    QStringList s = Fixtura2024::fixtura({2022, false}).mid(0, 2);
    s << FixturaEnsino2021::linhas(2022) << deducaoIVVC(2022);
    const struct {
        int ficha;
        const char *codre, *numero;
    } fichas[] = {{13, "1.7.1.9.61.0.1", "1719610100"}, {15, "1.1.1.4.52.0.4", "1114520400"}};
    for (const auto& f : fichas)
        s << QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, CODRENUMERO, CODRE_ORIGEM, NOMRE) "
                            "VALUES (%1, 1, '%2', '%3', '%2', 'RECEITA %1')")
                 .arg(f.ficha)
                 .arg(QLatin1String(f.codre), QLatin1String(f.numero));
    for (const auto& [ficha, codre] : {std::pair{13, "1.7.1.9.61.0.1"}, std::pair{14, "1.1.1.4.52.0.3"},
                                       std::pair{15, "1.1.1.4.52.0.4"}})
        s << QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA) "
                            "VALUES (%1, %1, 1, 1, '%2', 'RECEITA %1', 'N')")
                 .arg(ficha)
                 .arg(QLatin1String(codre));
    const struct {
        int nlanc, ficha;
        const char *valor, *quando, *deduz;
    } receitas[] = {{101, 13, "3000", "2022-06-10", "NULL"},
                    {102, 9, "-600", "2022-06-10", "13"},
                    {103, 14, "700", "2022-07-15", "NULL"},
                    {105, 15, "50", "2022-11-05", "NULL"}};
    for (const auto& r : receitas)
        s << QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN, FICHADEDUZ) "
                            "VALUES (%1, %1, 1, %2, %2, %3, '%4', %5)")
                 .arg(r.nlanc)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor), QLatin1String(r.quando), QLatin1String(r.deduz));
    return s;
}

// Base 2: its chart gives the IPTU code the number of a yield; its IPTU
// receipt (7.000,00), its ISS deduction without a deduction record
// (-400,00), its function-10 spending on allocation 101 (4.000,00) and its
// own names of subfunction 361 and programme 0012.
inline QStringList duasBases()
{
    const FixturaEnsino2021::TCodigos c = FixturaEnsino2021::codigos(2022);
    return {QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, CODRENUMERO, CODRE_ORIGEM, NOMRE) "
                           "VALUES (21, 2, '%1', '1321010000', '%1', 'RENDIMENTOS')")
                .arg(QLatin1String(c.iptu)),
            QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA) "
                           "VALUES (1, 1001, 2, 1, '%1', 'IPTU DA BASE 2', 'N')")
                .arg(QLatin1String(c.iptu)),
            QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA) "
                           "VALUES (6, 1006, 2, 1, '9.1.1.1.8.02.3.1', 'DEDUCAO DA BASE 2', 'N')"),
            QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                           "VALUES (201, 201, 2, 1, 1001, 7000, '2022-03-15')"),
            QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                           "VALUES (202, 202, 2, 6, 1006, -400, '2022-04-20')"),
            QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
                           "VINGRUPO, FONCODIGO) VALUES (101, 1101, 2, 1, 'N', '10', '361', '0012', '001', '01')"),
            QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE) "
                           "VALUES (301, 101, 1101, 2, 301, 4000, '2022-03-01')"),
            QStringLiteral("INSERT INTO TABSUBFUNCAO (PK_TABSUBFUNCAO, DB, SUBFUNCAO, NOME) "
                           "VALUES (11, 2, '361', 'Outra Subfunção')"),
            QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, NOME) "
                           "VALUES (11, 2, '0012', 'Outro Programa')")};
}

} // namespace FixturaEnsino2022
