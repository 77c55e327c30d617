// 5.35 TCE: the special audit processes of the entity. The suite keeps no
// register of them, so the file carries only the empty-file record.
#include "generators/2026/TdmGERA2026.h"

void TdmGERA2026::GeraAM_TCE()
{
    Gravar_Somente_Vazio(QStringLiteral("5.35 TCE – Tomadas de Contas Especiais"));
}
