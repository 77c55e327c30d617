/*
 * Hands the module to the shared CONV writer, setting only the title.
 */
#include "generators/2025/TdmGERA2025.h"

#include "generators/common/arquivos/AM/CONV/CONV.h"

void TdmGERA2025::GeraAM_CONV()
{
    Escritores::GeraAM_CONV(*this, {.titulo = QStringLiteral("5.10 CONV – Convênios e Contratos de Repasse")});
}
