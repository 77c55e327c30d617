// 5.07 LAO: the file of every year that sends it alike.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/LAO/LAO.h"

void TdmGERA2025::GeraAM_LAO()
{
    Escritores::GeraAM_LAO(*this);
}
