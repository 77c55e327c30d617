// 5.31 CRONEM: the file every year that includes the shared writer writes alike.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/CRONEM/CRONEM.h"

void TdmGERA2026::GeraAM_CRONEM()
{
    Escritores::GeraAM_CRONEM(*this);
}
