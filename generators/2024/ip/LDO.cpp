// 4.05 LDO: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/LDO/LDO.h"

void TdmGERA2024::GeraIP_LDO() { Escritores::GeraIP_LDO(*this); }
