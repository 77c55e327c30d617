#pragma once
// The dialog service of the program: Qt message boxes worded as the
// platform's, and our folder dialog. Safe to call from any thread: the
// dialog runs on the GUI thread while the caller waits.
#include "platform/ui/IDialogService.h"

class QtDialogService : public IDialogService {
public:
    int ShowMessageDlg(const MessageDlgRequest& request) override;
    int ShowMessageBox(const MessageBoxRequest& request) override;
    QString ChooseDirectory(const SelectDirectoryRequest& request) override;
};
