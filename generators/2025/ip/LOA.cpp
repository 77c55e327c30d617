/*
 * Delegates the LOA file entirely to the shared writer, given this module.
 */
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/LOA/LOA.h"

void TdmGERA2025::GeraIP_LOA() { Escritores::GeraIP_LOA(*this); }
