// 4.04 IUOC of the program inclusions: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AIP/IUOC/IUOC.h"

void TdmGERA2024::GeraAIP_IUOC() { Escritores::GeraAIP_IUOC(*this); }
