#pragma once
// A yes/no question; true for Yes.
#include <QString>
#include <memory>

class IDialogModalConfirm {
public:
    virtual ~IDialogModalConfirm() = default;
    virtual bool Show(const QString& AContent) = 0;
};

using IDialogModalConfirmRef = std::shared_ptr<IDialogModalConfirm>;
