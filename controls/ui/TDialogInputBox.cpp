#include "controls/ui/TDialogInputBox.h"

#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"
#include "controls/ui/TBlockUI.h"

#include <QInputDialog>

IDialogInputBoxRef TDialogInputBox::New()
{
    return std::make_shared<TDialogInputBox>();
}

QString TDialogInputBox::Show(const QString& ADescription, const QString& ADefault)
{
    QString text = ADefault;
    DialogKit::RunOnMainThread([&] {
        IBlockUIRef block = TBlockUI::New();
        QInputDialog dialog(DialogKit::MainForm());
        dialog.setWindowTitle(DialogKit::Title());
        dialog.setLabelText(ADescription);
        dialog.setTextValue(ADefault);
        if (dialog.exec() == QDialog::Accepted)
            text = dialog.textValue();
    });
    return text;
}
