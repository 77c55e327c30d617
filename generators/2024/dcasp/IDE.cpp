// 5.01 IDE of the accounting statements: the statements' shared piece under this
// year's rules (no warning for a sheet not stored, the last line without its
// end, amounts of 15).
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

void TdmGERA2024::GeraDCASP_IDE() { EscritorDemonstracoes::IDE(*this); }
