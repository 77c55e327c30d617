// 5.05 DVP: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/DCASP/DVP/DVP.h"

void TdmGERA2025::GeraDCASP_DVP() { Escritores::GeraDCASP_DVP(*this); }
