// 4.02 INCPRO: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"

void TdmGERA2026::GeraAIP_INCPRO() { Escritores::GeraAIP_INCPRO(*this); }
