#include "generators/2026/TdmGERA2026.h"

#include "generators/common/arquivos/AM/CONV/CONV.h"

void TdmGERA2026::GeraAM_CONV()
{
    Escritores::GeraAM_CONV(*this, {.titulo = QStringLiteral("5.10 CONV – Convênios e Contratos de Repasse")});
}
