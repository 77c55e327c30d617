// What the 2024 procurement files share beyond the monthly ones of the
// base: the tendering modalities.
#include "generators/2024/TdmGERA2024.h"

QString TdmGERA2024::SQL_Modalidades_Licitacao()
{
    return QStringLiteral(" (ML.DESCMODLEI LIKE '%TOMADA%' OR ML.DESCMODLEI LIKE '%CONVITE%' "
                          "OR ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' OR ML.DESCMODLEI LIKE '%LEIL%' "
                          "OR ML.DESCMODLEI LIKE '%PREGÃO%') AND ML.DESCMODLEI NOT LIKE '%DISPENSA%' ");
}
