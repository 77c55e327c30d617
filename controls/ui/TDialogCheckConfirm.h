#pragma once
// The acknowledgement window: it confirms only once its box is ticked.
#include "controls/IDialogCheckConfirm.h"

class TDialogCheckConfirm : public IDialogCheckConfirm {
public:
    static IDialogCheckConfirmRef New();
    bool Show(const QString& AContent) override;
};
