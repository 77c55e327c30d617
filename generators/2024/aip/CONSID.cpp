// 4.06 CONSID of the program inclusions: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AIP/CONSID/CONSID.h"

void TdmGERA2024::GeraAIP_CONSID() { Escritores::GeraAIP_CONSID(*this); }
