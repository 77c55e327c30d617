// 5.05 REC: the file every year that includes the shared writer writes alike.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/REC/REC.h"

void TdmGERA2026::GeraAM_REC()
{
    Escritores::GeraAM_REC(*this);
}
