// The SQL of the procurement notices' adhesions and modalities.
#include "generators/2026/TdmGERA2026.h"

QString TdmGERA2026::SQL_Regra_Carona()
{
    const QString ano = QStringLiteral("CAST(NULLIF(TRIM(CL.ANO), '') AS INTEGER)");
    return QStringLiteral(" ((COALESCE(NULLIF(TRIM(CL.CARONA), ''), 'N') = 'N' AND %1 < 2024) OR %1 >= 2024) ")
        .arg(ano);
}

QString TdmGERA2026::SQL_Modalidade_Licitacao(bool noInicio)
{
    const QString inicio = noInicio ? QString() : QStringLiteral("%");
    return QStringLiteral(" (ML.DESCMODLEI LIKE '%TOMADA%' OR ML.DESCMODLEI LIKE '%CONVITE%' "
                          "OR ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' OR ML.DESCMODLEI LIKE '%1LEIL%' "
                          "OR ML.DESCMODLEI LIKE '%1PREGÃO%' OR ML.DESCMODLEI LIKE '%CONCURSO%') "
                          "AND ML.DESCMODLEI NOT LIKE '%DISPENSA%' ")
        .arg(inicio);
}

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
