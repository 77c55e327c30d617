// 5.04 BP: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/DCASP/BP/BP.h"

void TdmGERA2025::GeraDCASP_BP() { Escritores::GeraDCASP_BP(*this); }
