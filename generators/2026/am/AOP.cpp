#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/AOP/AOP.h"

void TdmGERA2026::GeraAM_AOP() { Escritores::GeraAM_AOP(*this); }
