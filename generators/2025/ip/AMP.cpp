// 4.08 AMP: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/AMP/AMP.h"

void TdmGERA2025::GeraIP_AMP() { Escritores::GeraIP_AMP(*this); }
