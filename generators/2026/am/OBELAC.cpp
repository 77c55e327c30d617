#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/OBELAC/OBELAC.h"

void TdmGERA2026::GeraAM_OBELAC() { Escritores::GeraAM_OBELAC(*this); }
