// 5.18 LQD: written by the writer the layout years share.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"

void TdmGERA2026::GeraAM_LQD()
{
    Escritores::GeraAM_LQD(*this);
}
