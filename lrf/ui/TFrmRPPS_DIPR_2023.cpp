#include "lrf/ui/TFrmRPPS_DIPR_2023.h"

#include "lrf/TdmRPPS_DIPR_2023.h"

TFrmRPPS_DIPR_2023::TFrmRPPS_DIPR_2023(QWidget* parent) : TFrmDIPR(std::make_unique<TdmRPPS_DIPR_2023>(), parent)
{
    setObjectName(QStringLiteral("FrmRPPS_DIPR_2023"));
}
