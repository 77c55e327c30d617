#pragma once
// A confirmation that needs an acknowledgement tick; true when confirmed.
#include <QString>
#include <memory>

class IDialogCheckConfirm {
public:
    virtual ~IDialogCheckConfirm() = default;
    virtual bool Show(const QString& AContent) = 0;
};

using IDialogCheckConfirmRef = std::shared_ptr<IDialogCheckConfirm>;
