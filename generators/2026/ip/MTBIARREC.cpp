#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/IP/MTBIARREC/MTBIARREC.h"

void TdmGERA2026::GeraIP_MTBIARREC() { Escritores::GeraIP_MTBIARREC(*this); }
