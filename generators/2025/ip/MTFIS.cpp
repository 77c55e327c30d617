/*
 * Passes this module to the shared writer that produces the MTFIS file.
 */
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/MTFIS/MTFIS.h"

void TdmGERA2025::GeraIP_MTFIS() { Escritores::GeraIP_MTFIS(*this); }
