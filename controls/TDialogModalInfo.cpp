#include "controls/TDialogModalInfo.h"

#include "controls/DialogKit.h"

IDialogModalRef TDialogModalInfo::New()
{
    return std::make_shared<TDialogModalInfo>();
}

void TDialogModalInfo::Show(const QString& AContent, bool)
{
    DialogKit::BlockedMessageBox(AContent, MessageBoxIcon::Information, MessageBoxButtons::OK);
}
