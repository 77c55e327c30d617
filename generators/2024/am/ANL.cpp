// 5.28 ANL: the file every year that includes the shared writer writes alike.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"

void TdmGERA2024::GeraAM_ANL()
{
    Escritores::GeraAM_ANL(*this);
}
