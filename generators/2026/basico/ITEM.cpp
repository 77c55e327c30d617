// 5.02 ITEM: the items of one numbered submission of the basic registration.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/BASICO/ITEM/ITEM.h"

void TdmGERA2026::GeraBASICO_ITEM()
{
    Escritores::GeraBASICO_ITEM(*this);
}
