#pragma once
// The payables the annexes set against the cash of the end of the period:
// what each commitment still owed on that day (its amount net of the
// annulments made up to then, less what was paid up to then). The totals
// DESPES keeps are the whole year's: a payment or a commitment made after
// the period would reach a period already closed.
#include <QLatin1String>
#include <QString>

namespace APagarNoFim {

// The commitments DP owed on :FIM, each with CA.APAGAR, for a FROM clause.
inline constexpr QLatin1String kDe{"CALCULA_APAGAR(:FIM) CA INNER JOIN DESPES DP ON DP.DB = CA.DB AND DP.PKEMP = CA.PKEMP "};

// Only what is still owed (an overpaid commitment lacks nothing).
inline constexpr QLatin1String kDevido{"CA.APAGAR > 0 "};

// FROM and WHERE of the payables of earlier exercises (on their
// extra-budgetary allotments of account 3211, DD) whose origin meets
// `origem`, a condition on DP.CFPRO_ANT; the caller goes on with "AND".
inline QString Anteriores(QLatin1String origem)
{
    return QStringLiteral("FROM ") + kDe +
           QStringLiteral("INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA "
                          "WHERE (DD.BALCO LIKE '3211%' AND DD.EXTRA = 'S') AND ") +
           origem + QStringLiteral(" AND ") + kDevido;
}

} // namespace APagarNoFim
