/*
 * Gives this module to the shared RFIS writer and adds no step.
 */
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/RFIS/RFIS.h"

void TdmGERA2025::GeraIP_RFIS() { Escritores::GeraIP_RFIS(*this); }
