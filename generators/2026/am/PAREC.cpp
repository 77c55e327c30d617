// 5.04 PAREC: the file of every year that sends it alike.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/PAREC/PAREC.h"

void TdmGERA2026::GeraAM_PAREC()
{
    Escritores::GeraAM_PAREC(*this);
}
