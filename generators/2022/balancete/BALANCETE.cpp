// 5.03 BALANCETE: the trial balance of the month, the balances of
// SICOM_MG_SALDOS rebuilt first, then a record 10 per account and its
// current-account details (Gravar_Balancete_Base_Unica).
// Unlike 2023: a pension body's fund is CADFUNDO's FUNDO as typed; a
// database of more than one client base is refused, as the chart rules need
// to know which one is meant.
#include "generators/2022/TdmGera2022.h"

QString TdmGera2022::Consulta_Fundo_Saldos() const
{
    return QStringLiteral("SELECT FIRST 1 FUNDO FROM CADFUNDO");
}
