// 4.03 INCAMP: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"

void TdmGERA2024::GeraAIP_INCAMP() { Escritores::GeraAIP_INCAMP(*this); }
