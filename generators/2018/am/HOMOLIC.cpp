// 4.16 HOMOLIC and 4.17 PARELIC: the month's ratified processes of the
// competitive kinds, whose homologation and opinions the shared files write.
// Unlike 2019: only a process released to purchasing (LIBERACOMPRA 'S') is
// in the month.
#include "generators/2018/Registros2018.h"

#include "generators/common/modulo/TModuloGerador.h"

namespace HOMOLIC_2018_ {

QString Condicoes()
{
    return QStringLiteral(" CL.EMPRESA = :EMPRESA AND CL.COMP = '3' AND CL.DTHOM IS NOT NULL "
                          "AND CL.LIBERACOMPRA = 'S' "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM) "
                          "AND (CL.LICIT LIKE 'MAT / SERV%' OR CL.LICIT LIKE 'OBRA%' OR CL.LICIT LIKE 'LEIL%' "
                          "OR CL.LICIT LIKE 'PREGÃO%') AND CL.LICIT NOT LIKE '%DISPENSA%' ")
           + TModuloGerador::SQL_Da_Base({"CL"});
}

} // namespace HOMOLIC_2018_
