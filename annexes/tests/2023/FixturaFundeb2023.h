#pragma once
// The FUNDEB money of the small municipality one exercise earlier: the 2024
// rows of FixturaFundeb2024.h with every date a year back, and the month's
// surplus balance of the RREO codes 56 and 57 that quadro VI of 2023 reads
// (December: 250,555 and 120,00; June has no code 57).
#include "annexes/tests/2024/FixturaFundeb2024.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace FixturaFundeb2023 {

inline QStringList fixtura()
{
    static const QRegularExpression data(QStringLiteral("'(20\\d\\d)-(\\d\\d-\\d\\d)'"));
    QStringList s;
    for (QString c : FixturaFundeb2024::fixtura()) {
        QString r;
        qsizetype de = 0;
        for (auto it = data.globalMatch(c); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            r += c.mid(de, m.capturedStart() - de);
            r += QStringLiteral("'%1-%2'").arg(m.captured(1).toInt() - 1).arg(m.captured(2));
            de = m.capturedEnd();
        }
        s << r + c.mid(de);
    }
    s << QStringLiteral("UPDATE ANEXO_RREO_08_MENSAL SET SALDO_BIMESTRE = 250.555 WHERE CODIGO = 56 AND MES = '12'")
      << QStringLiteral("UPDATE ANEXO_RREO_08_MENSAL SET SALDO_BIMESTRE = 120 WHERE CODIGO = 57 AND MES = '12'")
      << QStringLiteral("UPDATE ANEXO_RREO_08_MENSAL SET SALDO_BIMESTRE = 80 WHERE CODIGO = 56 AND MES = '06'");
    return s;
}

} // namespace FixturaFundeb2023
