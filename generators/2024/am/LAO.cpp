// 5.08 LAO: the file every year that includes the shared writer writes alike.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/LAO/LAO.h"

void TdmGERA2024::GeraAM_LAO()
{
    Escritores::GeraAM_LAO(*this);
}
