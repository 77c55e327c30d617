#include "controls/ui/TDialogModalConfirm.h"

#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"

IDialogModalConfirmRef TDialogModalConfirm::New()
{
    return std::make_shared<TDialogModalConfirm>();
}

bool TDialogModalConfirm::Show(const QString& AContent)
{
    return DialogKit::BlockedMessageBox(AContent, MessageBoxIcon::Question, MessageBoxButtons::YesNo) == IDYES;
}
