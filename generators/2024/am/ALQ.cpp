// 5.31 ALQ: the file every year that includes the shared writer writes alike.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/ALQ/ALQ.h"

void TdmGERA2024::GeraAM_ALQ()
{
    Escritores::GeraAM_ALQ(*this);
}
