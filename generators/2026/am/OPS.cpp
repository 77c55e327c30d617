// 5.22 OPS: a foreign creditor is of kind "3", and record 11 names it after
// its document number.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/OPS/EscritorOPS.h"

#include "core/Funcoes.h"

void TdmGERA2026::GeraAM_OPS()
{
    EscritorOPS::Gerar(
        *this, {QStringLiteral("CASE df.codtip WHEN '01' THEN '2' WHEN '02' THEN '1' WHEN '03' THEN '3' ELSE ' ' END"),
                [](TClientDataSet& pago) {
                    return Formata_Campo(QStringLiteral("ST"), 120, CamposCds::campo(pago, "NOMECREDORESTRANGEIRO"));
                }});
}
