#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/IP/IDE/IDE.h"

void TdmGERA2026::GeraIP_IDE() { Escritores::GeraIP_IDE(*this); }
