#pragma once
// The folder picker (a file dialog in folder mode); a blank initial folder
// starts in the program's folder. The options map to the dialog's own:
// hidden pinned places leave the side bar empty, and so on.
#include "controls/IDialogDirectory.h"

class TDialogSelectDirectory : public IDialogDirectory {
public:
    static IDialogDirectoryRef New();
    QString Show(const QString& ADescription, const QString& AInitialDirectory,
                 TSelectDirFileDlgOpts AOptions) override;
};
