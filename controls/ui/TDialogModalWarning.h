#pragma once
// The warning box over the blocked main window.
#include "controls/IDialogModal.h"

class TDialogModalWarning : public IDialogModal {
public:
    static IDialogModalRef New();
    void Show(const QString& AContent, bool InException) override;
};
