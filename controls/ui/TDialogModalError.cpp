#include "controls/ui/TDialogModalError.h"

#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"

IDialogModalRef TDialogModalError::New()
{
    return std::make_shared<TDialogModalError>();
}

void TDialogModalError::Show(const QString& AContent, bool)
{
    DialogKit::BlockedMessageBox(AContent, MessageBoxIcon::Error, MessageBoxButtons::OK);
}
