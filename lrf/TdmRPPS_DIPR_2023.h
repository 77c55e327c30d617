#pragma once
// The DIPR statement in the layout from exercise 2023: records 10, 20, 30,
// 31 and 40 in GAVRO_DIPR10.XML to GAVRO_DIPR40.XML.
#include "lrf/TdmDIPR.h"

class TdmRPPS_DIPR_2023 : public TdmDIPR {
public:
    TdmRPPS_DIPR_2023();

    TClientDataSet& cdsDIPR_10;
    TClientDataSet& cdsDIPR_20;
    TClientDataSet& cdsDIPR_30;
    TClientDataSet& cdsDIPR_31;
    TClientDataSet& cdsDIPR_40;
};
