/*
 * Produces AOB by handing this module to the shared writer.
 */
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/AOB/AOB.h"

void TdmGERA2025::GeraAM_AOB() { Escritores::GeraAM_AOB(*this); }
