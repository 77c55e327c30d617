// The process type of an exemption as every year's procurement and works
// files read it.
#include "generators/common/modulo/TModuloEdital.h"

// Builds a CASE expression for queries that alias the tables ML and CL. `semTipo` is pasted in as
// SQL for the ELSE, so a literal must bring its own quotes. Price-registration rows without a
// public call reach 5 or 6 only when the number taken from ARTIGO_INCISO contains 14133; otherwise
// they fall to the ELSE.
QString TModuloEdital::SQL_Tipo_Processo_Dispensa(const QString& semTipo, bool semRegistroNao)
{
    QString sql = QStringLiteral(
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
    // A null REGISTROPRECO satisfies neither <> 'S' nor = 'S'. A DISPENSA with both flags null
    // thus gives `semTipo` when this is off and '1' when on.
    if (semRegistroNao)
        sql.replace(QStringLiteral("CL.REGISTROPRECO"), QStringLiteral("COALESCE(CL.REGISTROPRECO, 'N')"));
    return sql;
}
