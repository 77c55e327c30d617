#include "generators/2025/TdmGERA2025.h"
#include "generators/common/escritores/AM/AOB.h"

void TdmGERA2025::GeraAM_AOB() { Escritores::GeraAM_AOB(*this); }
