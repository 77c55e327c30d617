// 5.03 ITEM: the items of one numbered submission of the basic registration.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/BASICO/ITEM/ITEM.h"

void TdmGERA2025::GeraBASICO_ITEM()
{
    Escritores::GeraBASICO_ITEM(*this);
}
