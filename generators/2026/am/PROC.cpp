// 5.28 PROC: the file every year that includes the shared writer writes alike.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/PROC/PROC.h"

void TdmGERA2026::GeraAM_PROC() { Escritores::GeraAM_PROC(*this); }
