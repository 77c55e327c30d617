// 5.33 AEX: the file every year that includes the shared writer writes alike.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/AEX/AEX.h"

void TdmGERA2024::GeraAM_AEX()
{
    Escritores::GeraAM_AEX(*this);
}
