// 4.02 INCPRO of the program inclusions: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"

void TdmGERA2024::GeraAIP_INCPRO() { Escritores::GeraAIP_INCPRO(*this); }
