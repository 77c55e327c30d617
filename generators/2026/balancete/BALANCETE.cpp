// 5.03 BALANCETE: the month's trial balance, as every year that shares its
// rebuild and records writes it.
#include "generators/2026/TdmGERA2026.h"

void TdmGERA2026::GeraBALANCETE_BALANCETE() { Gravar_Balancete(); }
