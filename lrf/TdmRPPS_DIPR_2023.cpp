/*
 * Binds named references to the base class's record sets from 2023.
 */
#include "lrf/TdmRPPS_DIPR_2023.h"

TdmRPPS_DIPR_2023::TdmRPPS_DIPR_2023()
    : TdmDIPR(LeiauteDIPR::De2023()), cdsDIPR_10(conjunto(10)), cdsDIPR_20(conjunto(20)), cdsDIPR_30(conjunto(30)),
      cdsDIPR_31(conjunto(31)), cdsDIPR_40(conjunto(40))
{
}
