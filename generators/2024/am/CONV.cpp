// 5.22 CONV: the agreements the entity received, written as the newer years
// write them. Unlike 2025: the grantors of the agreements written go into the
// run's persons list, so that the persons file sends a grantor registered
// after the month in this month; the updated counterpart adds only the
// amendments due in the period.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"

#include "generators/common/arquivos/AM/CONV/CONV.h"

namespace CONV_2024_ {
const Escritores::TRegrasCONV kRegras{.contrapartidaDoPeriodo = true};
std::vector<TRegraLida> Regras() { return Escritores::Regras_CONV(kRegras); }
} // namespace CONV_2024_

void TdmGERA2024::GeraAM_CONV()
{
    if (!Escritores::GeraAM_CONV(*this, CONV_2024_::kRegras))
        return;
    Escritores::Concedentes_CONV(*this, [&](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); });
}
