// 5.03 BF: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/DCASP/BF/BF.h"

void TdmGERA2025::GeraDCASP_BF() { Escritores::GeraDCASP_BF(*this); }
