// 4.04 LOA: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/LOA/LOA.h"

void TdmGERA2024::GeraIP_LOA() { Escritores::GeraIP_LOA(*this); }
