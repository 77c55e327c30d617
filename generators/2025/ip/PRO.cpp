// 4.07 PRO: the programs of the multi-year plan with their resources per
// plan year. Unlike 2026, the actions come from the plan module's list
// (PPA_LISTA_ACOES) and only a name or objective without any character is
// missing.
#include "generators/2025/TdmGERA2025.h"

#include "generators/common/EscritorPRO.h"

void TdmGERA2025::GeraIP_PRO() { EscritorPRO::Gerar(*this, {"PPA_LISTA_ACOES('A', :DATA)", "PROGRAMA"}); }
