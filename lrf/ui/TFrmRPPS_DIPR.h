#pragma once
// The DIPR statement's window in the layout before exercise 2023 (records 10, 20, 30, 40, 50).
#include "lrf/ui/TFrmDIPR.h"

class TFrmRPPS_DIPR : public TFrmDIPR {
    Q_OBJECT
public:
    explicit TFrmRPPS_DIPR(QWidget* parent = nullptr);
};
