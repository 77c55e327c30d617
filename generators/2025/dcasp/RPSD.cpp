// 5.07 RPSD: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSD.h"

void TdmGERA2025::GeraDCASP_RPSD() { Escritores::GeraDCASP_RPSD(*this); }
