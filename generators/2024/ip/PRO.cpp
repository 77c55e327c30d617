// 4.07 PRO: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/PRO/PRO.h"

void TdmGERA2024::GeraIP_PRO() { Escritores::GeraIP_PRO(*this); }
