// 5.32 METAREAL: the physical goals realised are sent only under a reporting
// option that this generator does not offer, so the file always goes empty.
#include "generators/2026/TdmGERA2026.h"

void TdmGERA2026::GeraAM_METAREAL()
{
    Gravar_Somente_Vazio();
}
