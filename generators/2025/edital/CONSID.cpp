// 5.12 CONSID: the file every year that includes the shared writer writes alike.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/EDITAL/CONSID/CONSID.h"

void TdmGERA2025::GeraEDITAL_CONSID()
{
    Escritores::GeraEDITAL_CONSID(*this);
}
