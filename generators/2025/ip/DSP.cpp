// 4.09 DSP: the budget law's expenditure lines with their funding sources.
// Unlike 2026, a line carries no flag of a municipal amendment.
#include "generators/2025/TdmGERA2025.h"

#include "generators/common/EscritorDSP.h"

void TdmGERA2025::GeraIP_DSP() { EscritorDSP::Gerar(*this); }
