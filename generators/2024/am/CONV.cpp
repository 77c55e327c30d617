// 5.22 CONV: the other years' writer; this year the updated counterpart of an
// amendment adds only the amendments due in the period.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/CONV/CONV.h"

void TdmGERA2024::GeraAM_CONV()
{
    Escritores::GeraAM_CONV(*this, {.titulo = QStringLiteral("5.22 CONV – Convênios e Contratos de Repasse"),
                                    .contrapartidaDoPeriodo = true});
}
