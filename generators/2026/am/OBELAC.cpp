// 5.24 OBELAC: the suite keeps no write-off of commitments by an accounting
// entry, so the file is always the empty-file record.
#include "generators/2026/TdmGERA2026.h"

void TdmGERA2026::GeraAM_OBELAC()
{
    Gravar_Somente_Vazio(QStringLiteral("5.24 OBELAC - Outras Baixas de Empenhos por Lançamento Contábil"));
}
