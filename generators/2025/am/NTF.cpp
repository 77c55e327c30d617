// 5.26 NTF as 2026 writes it, but its records 10 and 20 have 21 and 12
// fields: no foreign issuer's name, and a foreign issuer's kind is empty.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"

int TdmGERA2025::GeraAM_NTF_CodigoUF(const QString& uf) { return EscritorNTF::CodigoUF(uf); }

void TdmGERA2025::GeraAM_NTF()
{
    EscritorNTF::Gerar(*this, {.tipo = QStringLiteral("CASE df.codtip WHEN '01' THEN 2 WHEN '02' THEN 1 END"),
                               .aposDocumento = [](TClientDataSet&) { return QString(); }});
}
