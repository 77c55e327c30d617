#include "controls/ui/TDialogCheckConfirm.h"

#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"
#include "controls/ui/TFrmCheckDialog.h"

#include <QLabel>

IDialogCheckConfirmRef TDialogCheckConfirm::New()
{
    return std::make_shared<TDialogCheckConfirm>();
}

bool TDialogCheckConfirm::Show(const QString& AContent)
{
    bool confirmed = false;
    DialogKit::RunOnMainThread([&] {
        TFrmCheckDialog form(DialogKit::MainForm());
        form.lblTexto->setText(AContent);
        confirmed = form.exec() == QDialog::Accepted;
    });
    return confirmed;
}
