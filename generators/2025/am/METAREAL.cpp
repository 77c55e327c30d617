// 5.32 METAREAL: the file every year that includes the shared writer writes alike.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/METAREAL/METAREAL.h"

void TdmGERA2025::GeraAM_METAREAL()
{
    Escritores::GeraAM_METAREAL(*this);
}
