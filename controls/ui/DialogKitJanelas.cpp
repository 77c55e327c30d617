#include "controls/ui/DialogKitJanelas.h"

#include "controls/DialogKit.h"
#include "controls/ui/TBlockUI.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>

namespace DialogKit {

namespace DialogKitJanelas_ {
QPointer<QWidget> g_mainForm;
}

QWidget* MainForm()
{
    if (DialogKitJanelas_::g_mainForm)
        return DialogKitJanelas_::g_mainForm;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

void SetMainForm(QWidget* form)
{
    DialogKitJanelas_::g_mainForm = form;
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

} // namespace DialogKit
