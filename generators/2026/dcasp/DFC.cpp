// 5.06 DFC: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/DCASP/DFC/DFC.h"

void TdmGERA2026::GeraDCASP_DFC() { Escritores::GeraDCASP_DFC(*this); }
