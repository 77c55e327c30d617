#include "controls/ui/TDialogFileSave.h"

#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"

#include <QFileDialog>

IDialogFilesRef TDialogFileSave::New()
{
    return std::make_shared<TDialogFileSave>();
}

QString TDialogFileSave::Show(const TFilesTypes& AFilesTypes, const QString& ATitle)
{
    QString file;
    DialogKit::RunOnMainThread([&] {
        QFileDialog dialog(DialogKit::MainForm(), ATitle);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(FileDialogNameFilters(FilesTypesFilter(AFilesTypes)));
        if (dialog.exec() == QDialog::Accepted)
            file = dialog.selectedFiles().value(0);
    });
    return file;
}
