#include "controls/ui/TDialogModalWarning.h"

#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"

IDialogModalRef TDialogModalWarning::New()
{
    return std::make_shared<TDialogModalWarning>();
}

void TDialogModalWarning::Show(const QString& AContent, bool)
{
    DialogKit::BlockedMessageBox(AContent, MessageBoxIcon::Warning, MessageBoxButtons::OK);
}
