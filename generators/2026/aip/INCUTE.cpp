// 4.05 INCUTE: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AIP/INCUTE/INCUTE.h"

void TdmGERA2026::GeraAIP_INCUTE() { Escritores::GeraAIP_INCUTE(*this); }
