// 5.16 ANL: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"

void TdmGERA2026::GeraAM_ANL()
{
    Escritores::GeraAM_ANL(*this);
}
