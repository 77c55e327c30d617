// 5.29 PARPPS: the file every year that includes the shared writer writes alike.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/PARPPS/PARPPS.h"

void TdmGERA2025::GeraAM_PARPPS() { Escritores::GeraAM_PARPPS(*this); }
