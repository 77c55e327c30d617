#pragma once
// The payables annex VIII sets against the cash of the end of the period:
// what each commitment still owed on that day (its amount net of the
// annulments made up to then, less what was paid up to then). The totals
// DESPES keeps are the whole year's: a payment or a commitment made after
// the period would reach a period already closed.
#include <QLatin1String>

namespace APagarNoFim {

// The commitments DP owed on :FIM, each with CA.APAGAR, for a FROM clause.
inline constexpr QLatin1String kDe{"CALCULA_APAGAR(:FIM) CA INNER JOIN DESPES DP ON DP.DB = CA.DB AND DP.PKEMP = CA.PKEMP "};

// Only what is still owed (an overpaid commitment lacks nothing).
inline constexpr QLatin1String kDevido{"CA.APAGAR > 0 "};

} // namespace APagarNoFim
