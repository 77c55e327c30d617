// 4.04 IUOC: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AIP/IUOC/IUOC.h"

void TdmGERA2025::GeraAIP_IUOC() { Escritores::GeraAIP_IUOC(*this); }
