// 4.19 DISPENSA: the month's waivers and unenforceabilities, which the
// shared file writes.
// Unlike 2019: only a process released to purchasing (LIBERACOMPRA 'S') is
// in the month.
#include "generators/2018/Registros2018.h"

namespace DISPENSA_2018_ {

// The waivers and unenforceabilities of :EMPRESA ratified in the month or
// sent in the period, but a waiver for the execution of works.
QString Condicoes()
{
    return QStringLiteral("CL.COMP = '3' AND CL.DTHOM IS NOT NULL AND CL.LIBERACOMPRA = 'S' "
                          "AND CL.EMPRESA = :EMPRESA "
                          "AND CL.LICIT IN ('INEXIGIBILIDADE', 'DISPENSA', 'OBRA DISPENSA') "
                          "AND NOT (CL.LICIT LIKE '%DISPENSA%' AND TRIM(COALESCE(CL.EXECUCAO_OBRA, '2')) = '1') "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM) ");
}

} // namespace DISPENSA_2018_
