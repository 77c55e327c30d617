// 5.41 PARPPS: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/PARPPS/PARPPS.h"

void TdmGERA2024::GeraAM_PARPPS()
{
    Escritores::GeraAM_PARPPS(*this);
}
