#include "generators/2025/TdmGERA2025.h"
#include "generators/common/escritores/AM/OBELAC.h"

void TdmGERA2025::GeraAM_OBELAC() { Escritores::GeraAM_OBELAC(*this); }
