// 5.02 BO: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/DCASP/BO/BO.h"

void TdmGERA2026::GeraDCASP_BO() { Escritores::GeraDCASP_BO(*this); }
