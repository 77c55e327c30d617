// 5.22 CONV: the agreements the entity received, written as the newer years
// write them. Unlike 2025: the grantors of the agreements written go into the
// run's persons list, so that the persons file sends a grantor registered
// after the month in this month.
#include "generators/2024/TdmGERA2024.h"

#include "generators/common/arquivos/AM/CONV/CONV.h"

void TdmGERA2024::GeraAM_CONV()
{
    if (!Escritores::GeraAM_CONV(*this, {.contrapartidaDoPeriodo = true}))
        return;
    Escritores::Concedentes_CONV(*this, [&](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); });
}
