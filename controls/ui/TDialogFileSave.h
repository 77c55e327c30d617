#pragma once
// The save-file picker.
#include "controls/IDialogFiles.h"

class TDialogFileSave : public IDialogFiles {
public:
    static IDialogFilesRef New();
    QString Show(const TFilesTypes& AFilesTypes, const QString& ATitle) override;
};
