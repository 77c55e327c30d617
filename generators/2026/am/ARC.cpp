// 5.06 ARC: the file of every year that sends it alike.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/ARC/ARC.h"

void TdmGERA2026::GeraAM_ARC()
{
    Escritores::GeraAM_ARC(*this);
}
