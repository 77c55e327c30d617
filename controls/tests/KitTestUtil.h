#pragma once
// Helpers of the dialog kit's tests.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

namespace kittest {

// Runs the GUI thread's events until the condition holds (false after 5 s).
inline bool pumpUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace kittest
