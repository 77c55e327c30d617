// 5.06 DFC: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/DCASP/DFC/DFC.h"

void TdmGERA2025::GeraDCASP_DFC() { Escritores::GeraDCASP_DFC(*this); }
