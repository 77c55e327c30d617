#include "controls/DialogKit.h"

#include "platform/base/Exception.h"
#include "platform/ui/ApplicationTitle.h"

#include <QCoreApplication>
#include <QThread>
#include <exception>

namespace DialogKit {

namespace DialogKit_ {
TExceptionDisplay g_exceptionDisplay;
}

QString Title()
{
    const QString title = ApplicationTitle();
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

bool IsMainThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void RunOnMainThread(const std::function<void()>& work)
{
    if (IsMainThread()) {
        work();
        return;
    }
    std::exception_ptr error;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (error)
        std::rethrow_exception(error);
}

void PostToMainThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

void ShowException(const Exception& error)
{
    RunOnMainThread([&] {
        if (DialogKit_::g_exceptionDisplay)
            DialogKit_::g_exceptionDisplay(error);
        else
            DialogService().MessageBox(error.Message(), Title(), MessageBoxIcon::Error);
    });
}

TExceptionDisplay SetExceptionDisplay(TExceptionDisplay display)
{
    TExceptionDisplay previous = std::move(DialogKit_::g_exceptionDisplay);
    DialogKit_::g_exceptionDisplay = std::move(display);
    return previous;
}

} // namespace DialogKit
