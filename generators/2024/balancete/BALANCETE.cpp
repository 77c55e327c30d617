// 5.03 BALANCETE: the month's trial balance, as every year that shares its
// rebuild and records writes it; this year's rules come from its profile
// (January with the accounts of opening balances only, the event version,
// the type-17, type-20 and debt details, no type-22 check).
#include "generators/2024/TdmGERA2024.h"

void TdmGERA2024::GeraBALANCETE_BALANCETE() { Gravar_Balancete(); }
