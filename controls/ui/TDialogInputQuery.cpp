#include "controls/ui/TDialogInputQuery.h"

#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"
#include "controls/ui/TBlockUI.h"

#include <QInputDialog>

IDialogInputQueryRef TDialogInputQuery::New()
{
    return std::make_shared<TDialogInputQuery>();
}

bool TDialogInputQuery::Show(const QString& ADescription, QString& ANewString)
{
    bool ok = false;
    DialogKit::RunOnMainThread([&] {
        IBlockUIRef block = TBlockUI::New();
        QInputDialog dialog(DialogKit::MainForm());
        dialog.setWindowTitle(DialogKit::Title());
        dialog.setLabelText(ADescription);
        dialog.setTextValue(ANewString);
        ok = dialog.exec() == QDialog::Accepted;
        if (ok)
            ANewString = dialog.textValue();
    });
    return ok;
}
