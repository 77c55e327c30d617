// 5.03 BALANCETE: the month's trial balance, as every year that shares its
// rebuild and records writes it; this year's rules come from its profile
// (January's accounts of month "01" only, the type-20 year, the debt detail
// ending at the law's date).
#include "generators/2025/TdmGERA2025.h"

void TdmGERA2025::GeraBALANCETE_BALANCETE() { Gravar_Balancete(); }
