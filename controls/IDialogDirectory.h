#pragma once
#include "controls/TFileTypes.h"

#include <memory>

class IDialogDirectory {
public:
    virtual ~IDialogDirectory() = default;
    // The chosen folder, or empty when the choice was cancelled.
    virtual QString Show(const QString& ADescription, const QString& AInitialDirectory,
                         TSelectDirFileDlgOpts AOptions) = 0;
};

using IDialogDirectoryRef = std::shared_ptr<IDialogDirectory>;
