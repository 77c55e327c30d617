// 4.03 LPP: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/escritores/IP/LPP.h"

void TdmGERA2025::GeraIP_LPP() { Escritores::GeraIP_LPP(*this); }
