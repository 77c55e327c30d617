// 5.14 CUTE: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/CUTE/CUTE.h"

void TdmGERA2025::GeraAM_CUTE() { Escritores::GeraAM_CUTE(*this); }
