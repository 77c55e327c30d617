// What the 2024 procurement files share beyond the monthly ones of the
// base: the tendering modalities.
// Unlike 2025: these files go in the monthly package, selected by the month
// rule, and leave the contest (CONCURSO) out; 2025 sends them in the
// procurement-notice package, by its submission, the contest among them.
#include "generators/2024/TdmGERA2024.h"

QString TdmGERA2024::SQL_Modalidades_Licitacao()
{
    return QStringLiteral(" (ML.DESCMODLEI LIKE '%TOMADA%' OR ML.DESCMODLEI LIKE '%CONVITE%' "
                          "OR ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' OR ML.DESCMODLEI LIKE '%LEIL%' "
                          "OR ML.DESCMODLEI LIKE '%PREGÃO%') AND ML.DESCMODLEI NOT LIKE '%DISPENSA%' ");
}
