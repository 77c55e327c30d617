// 4.08 AMP: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/AMP/AMP.h"

void TdmGERA2024::GeraIP_AMP() { Escritores::GeraIP_AMP(*this); }
