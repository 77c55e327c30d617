// 4.10 REC: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/REC/REC.h"

void TdmGERA2024::GeraIP_REC() { Escritores::GeraIP_REC(*this); }
