// 5.01 IDE of the basic registration: the same record as the procurement
// notices' identification.
#include "generators/2026/TdmGERA2026.h"

void TdmGERA2026::GeraBASICO_IDE()
{
    GeraEDITAL_IDE();
}
