// 4.16 HOMOLIC and 4.17 PARELIC: the month's ratified processes of the
// competitive kinds, whose homologation and opinions the shared files write.
// Unlike 2019: only a process released to purchasing (LIBERACOMPRA 'S') is
// in the month.
#include "generators/2018/Registros2018.h"

#include "generators/common/arquivos/AM/HOMOLIC/HOMOLIC.h"

namespace HOMOLIC_2018_ {

QString Condicoes()
{
    return Escritores::Competitivas_Do_Mes12() + QStringLiteral(" AND CL.LIBERACOMPRA = 'S' ");
}

} // namespace HOMOLIC_2018_
