// 5.14 CUTE: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/CUTE/CUTE.h"

void TdmGERA2026::GeraAM_CUTE() { Escritores::GeraAM_CUTE(*this); }
