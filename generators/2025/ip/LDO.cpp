// 4.05 LDO: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/LDO/LDO.h"

void TdmGERA2025::GeraIP_LDO() { Escritores::GeraIP_LDO(*this); }
