// 4.06 UOC: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/UOC/UOC.h"

void TdmGERA2024::GeraIP_UOC() { Escritores::GeraIP_UOC(*this); }
