// 4.09 DSP: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/DSP/DSP.h"

void TdmGERA2024::GeraIP_DSP() { Escritores::GeraIP_DSP(*this); }
