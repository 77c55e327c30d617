#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/AEX/AEX.h"

void TdmGERA2026::GeraAM_AEX()
{
    Escritores::GeraAM_AEX(*this);
}
