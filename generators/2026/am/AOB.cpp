// 5.25 AOB: no write-off by an accounting entry, so none annulled either; the
// file is always the empty-file record.
#include "generators/2026/TdmGERA2026.h"

void TdmGERA2026::GeraAM_AOB()
{
    Gravar_Somente_Vazio(QStringLiteral("5.25 AOB - Anulações de Outras Baixas de Empenhos por Lançamento Contábil"));
}
