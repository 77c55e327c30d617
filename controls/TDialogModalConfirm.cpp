#include "controls/TDialogModalConfirm.h"

#include "controls/DialogKit.h"

IDialogModalConfirmRef TDialogModalConfirm::New()
{
    return std::make_shared<TDialogModalConfirm>();
}

bool TDialogModalConfirm::Show(const QString& AContent)
{
    return DialogKit::BlockedMessageBox(AContent, MessageBoxIcon::Question, MessageBoxButtons::YesNo) == IDYES;
}
