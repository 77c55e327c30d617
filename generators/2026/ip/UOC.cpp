#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/IP/UOC/UOC.h"

void TdmGERA2026::GeraIP_UOC() { Escritores::GeraIP_UOC(*this); }
