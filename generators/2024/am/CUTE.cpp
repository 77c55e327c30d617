// 5.26 CUTE: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/CUTE/CUTE.h"

void TdmGERA2024::GeraAM_CUTE()
{
    Escritores::GeraAM_CUTE(*this);
}
