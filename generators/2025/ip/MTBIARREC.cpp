#include "generators/2025/TdmGERA2025.h"
#include "generators/common/escritores/IP/MTBIARREC.h"

void TdmGERA2025::GeraIP_MTBIARREC() { Escritores::GeraIP_MTBIARREC(*this); }
