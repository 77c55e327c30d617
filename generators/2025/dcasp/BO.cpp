// 5.02 BO: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/DCASP/BO/BO.h"

void TdmGERA2025::GeraDCASP_BO() { Escritores::GeraDCASP_BO(*this); }
