// 4.06 CONSID: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AIP/CONSID/CONSID.h"

void TdmGERA2026::GeraAIP_CONSID() { Escritores::GeraAIP_CONSID(*this); }
