// 5.20 EXT as 2026 writes it, but its record 30 has 12 fields: no foreign
// creditor's name after the creditor's document number.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/EXT/EscritorEXT.h"

void TdmGERA2025::GeraAM_EXT()
{
    EscritorEXT::Gerar(*this, [](TClientDataSet&) { return QString(); });
}
