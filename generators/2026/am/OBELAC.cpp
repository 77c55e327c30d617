#include "generators/2026/TdmGERA2026.h"
#include "generators/common/escritores/AM/OBELAC.h"

void TdmGERA2026::GeraAM_OBELAC() { Escritores::GeraAM_OBELAC(*this); }
