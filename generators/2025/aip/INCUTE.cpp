// 4.05 INCUTE: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AIP/INCUTE/INCUTE.h"

void TdmGERA2025::GeraAIP_INCUTE() { Escritores::GeraAIP_INCUTE(*this); }
