#pragma once
// The error box over the blocked main window.
#include "controls/IDialogModal.h"

class TDialogModalError : public IDialogModal {
public:
    static IDialogModalRef New();
    void Show(const QString& AContent, bool InException) override;
};
