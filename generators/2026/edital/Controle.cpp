// The SQL of the procurement notices' modality codes.
#include "generators/2026/TdmGERA2026.h"

QString TdmGERA2026::SQL_Codigo_Modalidade()
{
    return QStringLiteral(" CASE WHEN ML.DESCMODLEI LIKE '%CONVITE%' THEN '1' "
                          "WHEN ML.DESCMODLEI LIKE '%TOMADA%' THEN '2' "
                          "WHEN ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' THEN '3' "
                          "WHEN ML.DESCMODLEI LIKE '%CONCURSO%' THEN '4' "
                          "WHEN ML.DESCMODLEI LIKE 'LEIL%' THEN '7' "
                          "WHEN ML.DESCMODLEI LIKE '%DISPENSA%' OR ML.DESCMODLEI LIKE 'INEX%' THEN '0' "
                          "WHEN ML.DESCMODLEI LIKE '%PREGÃO PRESENCIAL%' THEN '5' "
                          "WHEN ML.DESCMODLEI LIKE '%PREGÃO ELETRÔNICO%' THEN '6' "
                          "ELSE '0' END ");
}
