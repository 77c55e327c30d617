#include "generators/2026/TdmGERA2026.h"
#include "generators/common/escritores/IP/ORGAO.h"

void TdmGERA2026::GeraIP_ORGAO() { Escritores::GeraIP_ORGAO(*this); }
