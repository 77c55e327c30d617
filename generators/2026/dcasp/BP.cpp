// 5.04 BP: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/DCASP/BP/BP.h"

void TdmGERA2026::GeraDCASP_BP() { Escritores::GeraDCASP_BP(*this); }
