// 5.04 PAREC: the file of every year that sends it alike.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/PAREC/PAREC.h"

void TdmGERA2025::GeraAM_PAREC()
{
    Escritores::GeraAM_PAREC(*this);
}
