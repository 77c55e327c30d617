/*
 * Leaves the MTBIARREC file to the shared writer, which receives this module.
 */
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/MTBIARREC/MTBIARREC.h"

void TdmGERA2025::GeraIP_MTBIARREC() { Escritores::GeraIP_MTBIARREC(*this); }
