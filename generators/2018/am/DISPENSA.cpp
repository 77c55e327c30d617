// 4.19 DISPENSA: the month's waivers and unenforceabilities, which the
// shared file writes.
// Unlike 2019: only a process released to purchasing (LIBERACOMPRA 'S') is
// in the month.
#include "generators/2018/Registros2018.h"

#include "generators/common/arquivos/AM/DISPENSA/DispensaProcesso12.h"

namespace DISPENSA_2018_ {

QString Condicoes()
{
    return Escritores::Dispensas_Do_Mes12() + QStringLiteral("AND CL.LIBERACOMPRA = 'S' ");
}

} // namespace DISPENSA_2018_
