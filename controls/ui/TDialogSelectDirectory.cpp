#include "controls/ui/TDialogSelectDirectory.h"

#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"

#include <QCoreApplication>
#include <QFileDialog>

IDialogDirectoryRef TDialogSelectDirectory::New()
{
    return std::make_shared<TDialogSelectDirectory>();
}

QString TDialogSelectDirectory::Show(const QString& ADescription, const QString& AInitialDirectory,
                                     TSelectDirFileDlgOpts AOptions)
{
    QString folder;
    const QString start = AInitialDirectory.trimmed().isEmpty() ? QCoreApplication::applicationDirPath()
                                                                : AInitialDirectory;
    DialogKit::RunOnMainThread([&] {
        QFileDialog dialog(DialogKit::MainForm(), ADescription, start);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (AOptions.contains(sdNoDereferenceLinks))
            dialog.setOption(QFileDialog::DontResolveSymlinks);
        if (AOptions.contains(sdForceShowHidden))
            dialog.setFilter(dialog.filter() | QDir::Hidden);
        if (AOptions.contains(sdHidePinnedPlaces))
            dialog.setSidebarUrls({});
        if (dialog.exec() == QDialog::Accepted)
            folder = dialog.selectedFiles().value(0);
    });
    return folder;
}
