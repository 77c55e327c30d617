// 5.01 IDE of the accounting statements: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/DCASP/IDE/IDE.h"

void TdmGERA2026::GeraDCASP_IDE() { Escritores::GeraDCASP_IDE(*this); }
