// 4.03 INCAMP: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"

void TdmGERA2025::GeraAIP_INCAMP() { Escritores::GeraAIP_INCAMP(*this); }
