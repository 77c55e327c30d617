#include "controls/DialogKit.h"

#include "controls/TBlockUI.h"

#include "platform/base/Exception.h"
#include "platform/ui/ApplicationTitle.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QThread>
#include <exception>

namespace DialogKit {

namespace DialogKit_ {
QPointer<QWidget> g_mainForm;
TExceptionDisplay g_exceptionDisplay;
}

QWidget* MainForm()
{
    if (DialogKit_::g_mainForm)
        return DialogKit_::g_mainForm;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

void SetMainForm(QWidget* form)
{
    DialogKit_::g_mainForm = form;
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

int BlockedMessageBox(const QString& text, MessageBoxIcon icon, MessageBoxButtons buttons)
{
    int answer = IDCANCEL;
    RunOnMainThread([&] {
        IBlockUIRef block = TBlockUI::New();
        answer = DialogService().MessageBox(text, Title(), icon, buttons);
    });
    return answer;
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
