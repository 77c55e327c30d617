// 5.07 ARC: the file every year that includes the shared writer writes alike.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/ARC/ARC.h"

void TdmGERA2024::GeraAM_ARC()
{
    Escritores::GeraAM_ARC(*this);
}
