// The SQL every year's procurement and works files select their processes
// with: adhesions, competitive modalities, the exemption's process type.
#include "generators/common/TModuloGerador.h"

QString TModuloGerador::SQL_Tipo_Processo_Dispensa(const QString& semTipo)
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

QString TModuloGerador::SQL_Regra_Carona(int anoTodas)
{
    const QString ano = QStringLiteral("CAST(NULLIF(TRIM(CL.ANO), '') AS INTEGER)");
    return QStringLiteral(" ((COALESCE(NULLIF(TRIM(CL.CARONA), ''), 'N') = 'N' AND %1 < %2) OR %1 >= %2) ")
        .arg(ano)
        .arg(anoTodas);
}

QString TModuloGerador::SQL_Modalidade_Licitacao(bool noInicio)
{
    const QString inicio = noInicio ? QString() : QStringLiteral("%");
    return QStringLiteral(" (ML.DESCMODLEI LIKE '%TOMADA%' OR ML.DESCMODLEI LIKE '%CONVITE%' "
                          "OR ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' OR ML.DESCMODLEI LIKE '%1LEIL%' "
                          "OR ML.DESCMODLEI LIKE '%1PREGÃO%' OR ML.DESCMODLEI LIKE '%CONCURSO%') "
                          "AND ML.DESCMODLEI NOT LIKE '%DISPENSA%' ")
        .arg(inicio);
}
