// 5.03 CONSOR: the file every year that includes the shared writer writes alike.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/CONSOR/CONSOR.h"

void TdmGERA2025::GeraAM_CONSOR() { Escritores::GeraAM_CONSOR(*this); }
