// 5.13 CONSID: the file every year that includes the shared writer writes alike.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/EDITAL/CONSID/CONSID.h"

void TdmGERA2026::GeraEDITAL_CONSID()
{
    Escritores::GeraEDITAL_CONSID(*this);
}
