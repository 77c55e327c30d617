// 4.02 INCPRO: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"

void TdmGERA2025::GeraAIP_INCPRO() { Escritores::GeraAIP_INCPRO(*this); }
