// 5.47 TCE: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/TCE/TCE.h"

void TdmGERA2024::GeraAM_TCE()
{
    Escritores::GeraAM_TCE(*this);
}
