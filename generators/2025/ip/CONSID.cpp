/*
 * Hands the whole CONSID file to the shared writer, passing this module.
 */
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/CONSID/CONSID.h"

void TdmGERA2025::GeraIP_CONSID() { Escritores::GeraIP_CONSID(*this); }
