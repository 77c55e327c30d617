#pragma once
// The open-file picker.
#include "controls/IDialogFiles.h"

class TDialogFileOpen : public IDialogFiles {
public:
    static IDialogFilesRef New();
    QString Show(const TFilesTypes& AFilesTypes, const QString& ATitle) override;
};
