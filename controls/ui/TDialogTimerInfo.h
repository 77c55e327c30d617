#pragma once
// The information notice: black. Show may be called from any thread; the
// notice is made on the GUI thread and Show does not wait for it to go.
#include "controls/IDialogTimer.h"

class TDialogTimerInfo : public IDialogTimer {
public:
    static IDialogTimerRef New();
    void Show(const QString& AContent) override;
};
