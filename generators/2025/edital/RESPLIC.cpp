// 5.04 RESPLIC: the file every year that includes the shared writer writes alike.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/EDITAL/RESPLIC/RESPLIC.h"

void TdmGERA2025::GeraEDITAL_RESPLIC() { Escritores::GeraEDITAL_RESPLIC(*this); }
