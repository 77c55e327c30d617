/*
 * Runs the shared UOC writer on this module, with no year-specific argument.
 */
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/UOC/UOC.h"

void TdmGERA2025::GeraIP_UOC() { Escritores::GeraIP_UOC(*this); }
