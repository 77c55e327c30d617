#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/IP/LOA/LOA.h"

void TdmGERA2026::GeraIP_LOA() { Escritores::GeraIP_LOA(*this); }
