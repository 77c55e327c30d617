#pragma once
// The dialog service of the program: Qt message boxes worded as the
// platform's, and our folder dialog. A call from a worker thread runs the
// dialog on the GUI thread (which must be running its event loop, not
// waiting for that worker) and waits for the answer.
#include "platform/ui/IDialogService.h"

class QtDialogService : public IDialogService {
public:
    int ShowMessageDlg(const MessageDlgRequest& request) override;
    int ShowMessageBox(const MessageBoxRequest& request) override;
    QString ChooseDirectory(const SelectDirectoryRequest& request) override;
    std::optional<QString> ShowInputBox(const InputBoxRequest& request) override;
    QStringList ChooseFiles(const OpenFilesRequest& request) override;
};
