// 4.03 LPP: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/LPP/LPP.h"

void TdmGERA2025::GeraIP_LPP() { Escritores::GeraIP_LPP(*this); }
