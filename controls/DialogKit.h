#pragma once
// What the dialog kit needs of the application: its title, a way onto the
// GUI thread and its exception display. The main window is the windows'
// part (controls/ui/DialogKitJanelas.h).
#include "platform/ui/IDialogService.h"

#include <QString>
#include <functional>

class Exception;

namespace DialogKit {

// The application's title (the captions of the kit's message boxes).
QString Title();

bool IsMainThread();
// Runs `work` on the GUI thread and waits for it; an exception it raises
// reaches the caller. On the GUI thread it simply runs.
void RunOnMainThread(const std::function<void()>& work);
// Queues `work` on the GUI thread without waiting.
void PostToMainThread(std::function<void()> work);

// The application's exception display: shows the error on the GUI thread
// and waits. A plain error box with the application's title unless the
// application put its own display in place.
void ShowException(const Exception& error);
using TExceptionDisplay = std::function<void(const Exception&)>;
// Returns the previous display (null: the plain box).
TExceptionDisplay SetExceptionDisplay(TExceptionDisplay display);

} // namespace DialogKit
