// 4.14 CONSID: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/IP/CONSID/CONSID.h"

void TdmGERA2024::GeraIP_CONSID() { Escritores::GeraIP_CONSID(*this); }
