// 4.05 INCUTE of the program inclusions: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AIP/INCUTE/INCUTE.h"

void TdmGERA2024::GeraAIP_INCUTE() { Escritores::GeraAIP_INCUTE(*this); }
