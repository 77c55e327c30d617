// 5.44 METAREAL: written by the writer the layout years share; the layout
// title holds a tab after the item number.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/METAREAL/METAREAL.h"

void TdmGERA2024::GeraAM_METAREAL()
{
    Escritores::GeraAM_METAREAL(*this);
}
