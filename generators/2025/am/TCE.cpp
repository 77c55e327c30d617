// 5.35 TCE: the file every year that includes the shared writer writes alike.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/TCE/TCE.h"

void TdmGERA2025::GeraAM_TCE() { Escritores::GeraAM_TCE(*this); }
