#pragma once
// The yes/no question box over the blocked main window.
#include "controls/IDialogModalConfirm.h"

class TDialogModalConfirm : public IDialogModalConfirm {
public:
    static IDialogModalConfirmRef New();
    bool Show(const QString& AContent) override;
};
