// 4.04 IUOC: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AIP/IUOC/IUOC.h"

void TdmGERA2026::GeraAIP_IUOC() { Escritores::GeraAIP_IUOC(*this); }
