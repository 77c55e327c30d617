// 5.16 ANL: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"

void TdmGERA2025::GeraAM_ANL()
{
    Escritores::GeraAM_ANL(*this);
}
