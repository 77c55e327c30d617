// 5.17 RSP: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/RSP/RSP.h"

void TdmGERA2026::GeraAM_RSP()
{
    Escritores::GeraAM_RSP(*this);
}
