// 5.49 CONSID: written by the writer the layout years share.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/CONSID/CONSID.h"

void TdmGERA2024::GeraAM_CONSID()
{
    Escritores::GeraAM_CONSID(*this);
}
