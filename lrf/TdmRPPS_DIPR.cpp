/*
 * Binds named references to the base class's record sets for the earlier layout.
 */
#include "lrf/TdmRPPS_DIPR.h"

TdmRPPS_DIPR::TdmRPPS_DIPR()
    : TdmDIPR(LeiauteDIPR::Anterior2023()), cdsDIPR_10(conjunto(10)), cdsDIPR_20(conjunto(20)),
      cdsDIPR_30(conjunto(30)), cdsDIPR_40(conjunto(40)), cdsDIPR_50(conjunto(50))
{
}
