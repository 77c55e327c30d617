/*
 * Leaves OBELAC to the shared writer, passing the module without options.
 */
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/OBELAC/OBELAC.h"

void TdmGERA2025::GeraAM_OBELAC() { Escritores::GeraAM_OBELAC(*this); }
