#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/IP/CONSID/CONSID.h"

void TdmGERA2026::GeraIP_CONSID() { Escritores::GeraIP_CONSID(*this); }
