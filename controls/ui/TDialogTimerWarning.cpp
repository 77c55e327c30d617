#include "controls/ui/TDialogTimerWarning.h"

#include "controls/DialogKit.h"
#include "controls/ui/TFrmTimer.h"

IDialogTimerRef TDialogTimerWarning::New()
{
    return std::make_shared<TDialogTimerWarning>();
}

void TDialogTimerWarning::Show(const QString& AContent)
{
    DialogKit::RunOnMainThread([&] {
        auto* form = new TFrmTimer;
        form->SetColor(WarningColor);
        form->SetMensagem(AContent);
        form->show();
    });
}
