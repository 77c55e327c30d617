#include "lrf/ui/TFrmRPPS_DIPR.h"

#include "lrf/TdmRPPS_DIPR.h"

TFrmRPPS_DIPR::TFrmRPPS_DIPR(QWidget* parent) : TFrmDIPR(std::make_unique<TdmRPPS_DIPR>(), parent)
{
    setObjectName(QStringLiteral("FrmRPPS_DIPR"));
}
