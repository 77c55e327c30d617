#pragma once
// The input box over the blocked main window; cancelled, it gives the default.
#include "controls/IDialogInputBox.h"

class TDialogInputBox : public IDialogInputBox {
public:
    static IDialogInputBoxRef New();
    QString Show(const QString& ADescription, const QString& ADefault) override;
};
