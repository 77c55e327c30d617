// 5.06 ARC: the file of every year that sends it alike.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/ARC/ARC.h"

void TdmGERA2025::GeraAM_ARC()
{
    Escritores::GeraAM_ARC(*this);
}
