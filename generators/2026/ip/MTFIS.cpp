#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/IP/MTFIS/MTFIS.h"

void TdmGERA2026::GeraIP_MTFIS() { Escritores::GeraIP_MTFIS(*this); }
