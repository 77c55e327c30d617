#pragma once
// An input box: the typed text, or the default when cancelled.
#include <QString>
#include <memory>

class IDialogInputBox {
public:
    virtual ~IDialogInputBox() = default;
    virtual QString Show(const QString& ADescription, const QString& ADefault) = 0;
};

using IDialogInputBoxRef = std::shared_ptr<IDialogInputBox>;
