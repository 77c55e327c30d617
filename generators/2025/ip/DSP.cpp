// 4.09 DSP: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/DSP/DSP.h"

void TdmGERA2025::GeraIP_DSP() { Escritores::GeraIP_DSP(*this); }
