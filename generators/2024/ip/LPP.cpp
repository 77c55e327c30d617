// 4.03 LPP: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/LPP/LPP.h"

void TdmGERA2024::GeraIP_LPP() { Escritores::GeraIP_LPP(*this); }
