// 4.01 IDE of the program inclusions: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AIP/IDE/IDE.h"

void TdmGERA2024::GeraAIP_IDE() { Escritores::GeraAIP_IDE(*this); }
