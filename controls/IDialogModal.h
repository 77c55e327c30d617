#pragma once
// A message box with OK; the in-exception flag is passed on and changes nothing.
#include <QString>
#include <memory>

class IDialogModal {
public:
    virtual ~IDialogModal() = default;
    virtual void Show(const QString& AContent, bool InException) = 0;
};

using IDialogModalRef = std::shared_ptr<IDialogModal>;
