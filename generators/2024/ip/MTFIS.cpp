// 4.11 MTFIS: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/MTFIS/MTFIS.h"

void TdmGERA2024::GeraIP_MTFIS() { Escritores::GeraIP_MTFIS(*this); }
