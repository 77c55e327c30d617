// 5.07 RPSD: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSD.h"

void TdmGERA2026::GeraDCASP_RPSD() { Escritores::GeraDCASP_RPSD(*this); }
