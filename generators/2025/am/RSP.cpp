// 5.17 RSP: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/RSP/RSP.h"

void TdmGERA2025::GeraAM_RSP()
{
    Escritores::GeraAM_RSP(*this);
}
