#include "controls/ui/TDialogTimerInfo.h"

#include "controls/DialogKit.h"
#include "controls/ui/TFrmTimer.h"

IDialogTimerRef TDialogTimerInfo::New()
{
    return std::make_shared<TDialogTimerInfo>();
}

void TDialogTimerInfo::Show(const QString& AContent)
{
    DialogKit::RunOnMainThread([&] {
        auto* form = new TFrmTimer;
        form->SetMensagem(AContent);
        form->show();
    });
}
