// The SQL of the procurement notices' adhesions and exemption types.
#include "generators/2026/TdmGERA2026.h"

QString TdmGERA2026::SQL_Regra_Carona()
{
    return SQL_Regra_Carona_Desde(2024);
}

QString TdmGERA2026::SQL_Tipo_Processo_Dispensa(const QString& semTipo)
{
    return QStringLiteral(
               "CASE "
               "WHEN ML.DESCMODLEI LIKE '%INEXIGIBILIDADE%' AND COALESCE(CL.CHAMADAPUB, 'N') <> 'S' "
               "AND CL.REGISTROPRECO <> 'S' THEN '2' "
               "WHEN ML.DESCMODLEI LIKE '%DISPENSA%' AND COALESCE(CL.CHAMADAPUB, 'N') <> 'S' "
               "AND CL.REGISTROPRECO <> 'S' THEN '1' "
               "WHEN ML.DESCMODLEI LIKE '%INEXIGIBILIDADE%' AND COALESCE(CL.CHAMADAPUB, 'N') <> 'S' "
               "AND CL.REGISTROPRECO = 'S' "
               "AND (SELECT P.NUMERO FROM PEGA_NUMERO(CL.ARTIGO_INCISO) P) LIKE '%14133%' THEN '6' "
               "WHEN ML.DESCMODLEI LIKE '%DISPENSA%' AND COALESCE(CL.CHAMADAPUB, 'N') <> 'S' "
               "AND CL.REGISTROPRECO = 'S' "
               "AND (SELECT P.NUMERO FROM PEGA_NUMERO(CL.ARTIGO_INCISO) P) LIKE '%14133%' THEN '5' "
               "WHEN ML.DESCMODLEI LIKE '%INEXIGIBILIDADE%' AND COALESCE(CL.CHAMADAPUB, 'N') = 'S' THEN '3' "
               "WHEN ML.DESCMODLEI LIKE '%DISPENSA%' AND COALESCE(CL.CHAMADAPUB, 'N') = 'S' THEN '4' "
               "ELSE ")
           + semTipo + QStringLiteral(" END");
}
