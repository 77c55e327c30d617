// 5.19 ALQ: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/ALQ/ALQ.h"

void TdmGERA2025::GeraAM_ALQ()
{
    Escritores::GeraAM_ALQ(*this);
}
