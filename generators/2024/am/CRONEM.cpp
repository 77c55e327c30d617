// 5.43 CRONEM: written by the writer the layout years share; the layout
// title holds a tab after the item number.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/CRONEM/CRONEM.h"

void TdmGERA2024::GeraAM_CRONEM()
{
    Escritores::GeraAM_CRONEM(*this);
}
