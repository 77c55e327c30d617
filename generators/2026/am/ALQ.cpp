// 5.19 ALQ: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/ALQ/ALQ.h"

void TdmGERA2026::GeraAM_ALQ()
{
    Escritores::GeraAM_ALQ(*this);
}
