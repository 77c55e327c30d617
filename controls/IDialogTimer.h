#pragma once
// A timed notice: shown, it goes away by itself.
#include <QString>
#include <memory>

class IDialogTimer {
public:
    virtual ~IDialogTimer() = default;
    virtual void Show(const QString& AContent) = 0;
};

using IDialogTimerRef = std::shared_ptr<IDialogTimer>;
