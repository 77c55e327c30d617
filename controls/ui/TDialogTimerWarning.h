#pragma once
// The warning notice: the information notice in orange.
#include "controls/IDialogTimer.h"

#include <QColor>

class TDialogTimerWarning : public IDialogTimer {
public:
    static inline const QColor WarningColor{248, 148, 6};

    static IDialogTimerRef New();
    void Show(const QString& AContent) override;
};
