// 4.07 PRO: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/IP/PRO/PRO.h"

void TdmGERA2025::GeraIP_PRO() { Escritores::GeraIP_PRO(*this); }
