/*
 * Calls the shared ORGAO writer on this module, adding nothing of its own.
 */
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/ORGAO/ORGAO.h"

void TdmGERA2025::GeraIP_ORGAO() { Escritores::GeraIP_ORGAO(*this); }
