// 5.37 CONSID: the file every year that includes the shared writer writes alike.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/CONSID/CONSID.h"

void TdmGERA2026::GeraAM_CONSID()
{
    Escritores::GeraAM_CONSID(*this);
}
