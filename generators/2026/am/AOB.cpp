#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/AOB/AOB.h"

void TdmGERA2026::GeraAM_AOB() { Escritores::GeraAM_AOB(*this); }
