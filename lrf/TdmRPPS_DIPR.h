#pragma once
// The DIPR statement in the layout before exercise 2023: records 10, 20, 30,
// 40 (deductions) and 50 (contributions and transfers) in GAVRO_DIPR10.XML
// to GAVRO_DIPR50.XML.
#include "lrf/TdmDIPR.h"

class TdmRPPS_DIPR : public TdmDIPR {
public:
    TdmRPPS_DIPR();

    TClientDataSet& cdsDIPR_10;
    TClientDataSet& cdsDIPR_20;
    TClientDataSet& cdsDIPR_30;
    TClientDataSet& cdsDIPR_40;
    TClientDataSet& cdsDIPR_50;
};
