// What the 2023 procurement files share beyond the monthly ones of the base.
// Unlike 2024: the modalities by the process's own modality text, which this
// year reads instead of the modality register (as 2022 does).
#include "generators/2023/TdmGera2023.h"

QString TdmGera2023::SQL_Modalidades_Licitacao() { return SQL_Modalidades_Por_Texto(); }

QString TdmGera2023::SQL_Codigo_Modalidade_Licitacao() { return SQL_Codigo_Modalidade_Por_Texto(); }

QString TdmGera2023::SQL_Tipo_Processo_Licitacao()
{
    return QStringLiteral("CASE WHEN COALESCE(CL.CHAMADAPUB, 'N') <> 'S' THEN "
                          "CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 2 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 1 "
                          "ELSE 0 END "
                          "ELSE CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 3 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 4 "
                          "ELSE 0 END END");
}
