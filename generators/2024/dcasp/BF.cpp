// 5.03 BF of the accounting statements: the statements' shared piece under this
// year's rules (a warning only for a statement without any sheet stored, the
// last line without its end, amounts of 15).
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

void TdmGERA2024::GeraDCASP_BF() { EscritorDemonstracoes::BF(*this); }
