// 5.05 PAREC: the file every year that includes the shared writer writes alike.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/PAREC/PAREC.h"

void TdmGERA2024::GeraAM_PAREC()
{
    Escritores::GeraAM_PAREC(*this);
}
