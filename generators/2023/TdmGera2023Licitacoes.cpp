// What the 2023 procurement files share beyond the monthly ones of the base:
// the modalities by the process's own modality text, which this year reads
// instead of the modality register.
#include "generators/2023/TdmGera2023.h"

QString TdmGera2023::SQL_Modalidades_Licitacao()
{
    return QStringLiteral(" (CL.LICIT LIKE 'MAT / SERV%' OR CL.LICIT LIKE 'OBRA%' OR CL.LICIT LIKE 'LEIL%' "
                          "OR CL.LICIT LIKE 'PREGÃO%') AND CL.LICIT NOT LIKE '%DISPENSA%' ");
}

QString TdmGera2023::SQL_Codigo_Modalidade_Licitacao()
{
    return QStringLiteral("CASE WHEN CL.LICIT IN ('MAT / SERV - CONVITE', 'OBRA CONVITE') THEN '1' "
                          "WHEN CL.LICIT IN ('MAT / SERV - TOMADA', 'OBRA TOMADA') THEN '2' "
                          "WHEN CL.LICIT IN ('MAT / SERV - CONCORRENCIA', 'OBRA CONCORRENCIA') THEN '3' "
                          "WHEN CL.LICIT LIKE 'LEIL%' THEN '7' "
                          "WHEN CL.LICIT LIKE 'DISPENSA%' OR CL.LICIT LIKE 'INEX%' THEN '0' "
                          "WHEN CL.LICIT = 'PREGÃO PRESENCIAL' THEN '5' "
                          "WHEN CL.LICIT = 'PREGÃO ELETRÔNICO' THEN '6' ELSE '0' END");
}

QString TdmGera2023::SQL_Tipo_Processo_Licitacao()
{
    return QStringLiteral("CASE WHEN COALESCE(CL.CHAMADAPUB, 'N') <> 'S' THEN "
                          "CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 2 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 1 "
                          "ELSE 0 END "
                          "ELSE CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 3 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 4 "
                          "ELSE 0 END END");
}
