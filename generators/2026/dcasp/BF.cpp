// 5.03 BF: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/DCASP/BF/BF.h"

void TdmGERA2026::GeraDCASP_BF() { Escritores::GeraDCASP_BF(*this); }
