#pragma once
// The DIPR statement's window in the layout from exercise 2023 (records 10, 20, 30, 31, 40).
#include "lrf/ui/TFrmDIPR.h"

class TFrmRPPS_DIPR_2023 : public TFrmDIPR {
    Q_OBJECT
public:
    explicit TFrmRPPS_DIPR_2023(QWidget* parent = nullptr);
};
