// 4.06 CONSID: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AIP/CONSID/CONSID.h"

void TdmGERA2025::GeraAIP_CONSID() { Escritores::GeraAIP_CONSID(*this); }
