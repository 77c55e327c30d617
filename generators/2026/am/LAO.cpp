// 5.07 LAO: the file of every year that sends it alike.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/LAO/LAO.h"

void TdmGERA2026::GeraAM_LAO()
{
    Escritores::GeraAM_LAO(*this);
}
