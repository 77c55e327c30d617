// 4.13 MTBIARREC: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/MTBIARREC/MTBIARREC.h"

void TdmGERA2024::GeraIP_MTBIARREC() { Escritores::GeraIP_MTBIARREC(*this); }
