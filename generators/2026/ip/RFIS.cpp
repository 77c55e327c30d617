#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/IP/RFIS/RFIS.h"

void TdmGERA2026::GeraIP_RFIS() { Escritores::GeraIP_RFIS(*this); }
