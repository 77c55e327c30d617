#include "generators/2026/TdmGERA2026.h"
#include "generators/common/escritores/AM/AOB.h"

void TdmGERA2026::GeraAM_AOB() { Escritores::GeraAM_AOB(*this); }
