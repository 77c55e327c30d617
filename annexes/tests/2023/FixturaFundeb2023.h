#pragma once
// The FUNDEB money of the small municipality one exercise earlier: the 2024
// rows of FixturaFundeb2024.h with every date a year back, and the month's
// surplus balance of the RREO codes 56 and 57 that quadro VI of 2023 reads
// (December: 250,555 and 120,00; June has no code 57).
#include "annexes/tests/2023/UmAnoAntes2023.h"
#include "annexes/tests/2024/FixturaFundeb2024.h"

#include <QString>
#include <QStringList>

namespace FixturaFundeb2023 {

inline QStringList fixtura()
{
    QStringList s = UmAnoAntes2023::umAnoAntes(FixturaFundeb2024::fixtura());
    s << QStringLiteral("UPDATE ANEXO_RREO_08_MENSAL SET SALDO_BIMESTRE = 250.555 WHERE CODIGO = 56 AND MES = '12'")
      << QStringLiteral("UPDATE ANEXO_RREO_08_MENSAL SET SALDO_BIMESTRE = 120 WHERE CODIGO = 57 AND MES = '12'")
      << QStringLiteral("UPDATE ANEXO_RREO_08_MENSAL SET SALDO_BIMESTRE = 80 WHERE CODIGO = 56 AND MES = '06'");
    return s;
}

} // namespace FixturaFundeb2023
