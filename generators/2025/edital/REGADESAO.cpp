// 5.10 REGADESAO: the entity's adhesions to another body's price registration
// that the submission lists under REGADESAO, on either submission control.
// Against 2026: no foreign winner's name in records 20 to 40; on the older
// control each record carries the process's own registration type; the
// global, discount and item-code tests as this year's selection states them.
#include "generators/2025/TdmGERA2025.h"

#include "generators/common/arquivos/EDITAL/REGADESAO/AdesaoEdital.h"

namespace REGADESAO_ {

const Adesao::TAno kAno2025{"5.10 REGADESAO - Adesão a Registro de Preços", "CL.DISCR7 LIKE '%GLOBAL%'",
                            "CL.DISCR7 LIKE '%MAIOR DESCONTO%'", "COALESCE(NULLIF(CE.CADPROTCE, ''), CE.CADPRO)",
                            "1, 2, 3, 4, 5, 6, 7, 8, 9, 10", false};

} // namespace REGADESAO_

void TdmGERA2025::GeraEDITAL_REGADESAO()
{
    Adesao::Gerar(*this, REGADESAO_::kAno2025);
}
