#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/IP/REC/REC.h"

void TdmGERA2026::GeraIP_REC() { Escritores::GeraIP_REC(*this); }
