#pragma once
#include "controls/TFileTypes.h"

#include <memory>

class IDialogFiles {
public:
    virtual ~IDialogFiles() = default;
    // The chosen file, or empty when the choice was cancelled.
    virtual QString Show(const TFilesTypes& AFilesTypes, const QString& ATitle) = 0;
};

using IDialogFilesRef = std::shared_ptr<IDialogFiles>;
