/*
 * Forwards the REC file to the shared writer with this module as argument.
 */
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/REC/REC.h"

void TdmGERA2025::GeraIP_REC() { Escritores::GeraIP_REC(*this); }
