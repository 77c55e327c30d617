// 5.05 DVP: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/DCASP/DVP/DVP.h"

void TdmGERA2026::GeraDCASP_DVP() { Escritores::GeraDCASP_DVP(*this); }
