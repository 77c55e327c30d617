#pragma once
// The information box over the blocked main window.
#include "controls/IDialogModal.h"

class TDialogModalInfo : public IDialogModal {
public:
    static IDialogModalRef New();
    void Show(const QString& AContent, bool InException) override;
};
