// 5.06 REC: the file every year that includes the shared writer writes alike.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/REC/REC.h"

void TdmGERA2024::GeraAM_REC()
{
    Escritores::GeraAM_REC(*this);
}
