// 5.18 LQD: written by the writer the layout years share.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"

void TdmGERA2025::GeraAM_LQD()
{
    Escritores::GeraAM_LQD(*this);
}
