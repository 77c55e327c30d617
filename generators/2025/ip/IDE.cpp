/*
 * Produces the IDE file by passing this module to the shared writer.
 */
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/IDE/IDE.h"

void TdmGERA2025::GeraIP_IDE() { Escritores::GeraIP_IDE(*this); }
