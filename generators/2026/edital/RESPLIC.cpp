// 5.04 RESPLIC: the file every year that includes the shared writer writes alike.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/EDITAL/RESPLIC/RESPLIC.h"

void TdmGERA2026::GeraEDITAL_RESPLIC() { Escritores::GeraEDITAL_RESPLIC(*this); }
