#include "controls/ui/TDialogFileOpen.h"

#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"

#include <QFileDialog>

IDialogFilesRef TDialogFileOpen::New()
{
    return std::make_shared<TDialogFileOpen>();
}

QString TDialogFileOpen::Show(const TFilesTypes& AFilesTypes, const QString& ATitle)
{
    QString file;
    DialogKit::RunOnMainThread([&] {
        QFileDialog dialog(DialogKit::MainForm(), ATitle);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(FileDialogNameFilters(FilesTypesFilter(AFilesTypes)));
        if (dialog.exec() == QDialog::Accepted)
            file = dialog.selectedFiles().value(0);
    });
    return file;
}
