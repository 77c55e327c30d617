// 5.02 BO: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/escritores/DCASP/BO.h"

void TdmGERA2026::GeraDCASP_BO() { Escritores::GeraDCASP_BO(*this); }
