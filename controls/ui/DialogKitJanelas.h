#pragma once
// The windows' side of the dialog kit: the application's main window, and
// the message box over it while it is blocked.
#include "platform/ui/IDialogService.h"

#include <QString>

class QWidget;

namespace DialogKit {

// The window set with SetMainForm; otherwise the first top-level main window
// of the application (null when there is none).
QWidget* MainForm();
void SetMainForm(QWidget* form);

// The plain message box with the application's title, shown on the GUI
// thread while the main window is blocked (TBlockUI); the box's answer.
int BlockedMessageBox(const QString& text, MessageBoxIcon icon, MessageBoxButtons buttons);

} // namespace DialogKit
