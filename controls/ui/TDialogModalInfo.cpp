#include "controls/ui/TDialogModalInfo.h"

#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"

IDialogModalRef TDialogModalInfo::New()
{
    return std::make_shared<TDialogModalInfo>();
}

void TDialogModalInfo::Show(const QString& AContent, bool)
{
    DialogKit::BlockedMessageBox(AContent, MessageBoxIcon::Information, MessageBoxButtons::OK);
}
