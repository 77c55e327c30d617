// 5.22 OPS as 2026 writes it, but its record 11 has 17 fields: no foreign
// creditor's name, and a foreign creditor's kind is a blank.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/OPS/EscritorOPS.h"

void TdmGERA2025::GeraAM_OPS()
{
    EscritorOPS::Gerar(*this, {QStringLiteral("CASE df.codtip WHEN '01' THEN '2' WHEN '02' THEN '1' ELSE ' ' END"),
                               [](TClientDataSet&) { return QString(); }});
}
