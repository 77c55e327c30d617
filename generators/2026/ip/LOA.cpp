#include "generators/2026/TdmGERA2026.h"
#include "generators/common/escritores/IP/LOA.h"

void TdmGERA2026::GeraIP_LOA() { Escritores::GeraIP_LOA(*this); }
