#include "platform/ui/IDialogService.h"

#include "platform/base/Exception.h"
#include "platform/ui/ApplicationTitle.h"
#include "platform/ui/PlatformTexts.h"

#include <QGuiApplication>
#include <atomic>

namespace DialogService_ {

std::atomic<IDialogService*> g_current{nullptr};
std::atomic<IDialogService*> g_default{nullptr};

// A program without windows (a tool, a logic test without its double): a
// message it would show is an error, never an answer made up.
class TSemTela : public IDialogService {
public:
    int ShowMessageDlg(const MessageDlgRequest& r) override { semTela(r.text); }
    int ShowMessageBox(const MessageBoxRequest& r) override { semTela(r.text); }
    QString ChooseDirectory(const SelectDirectoryRequest& r) override { semTela(r.caption); }
    std::optional<QString> ShowInputBox(const InputBoxRequest& r) override { semTela(r.prompt); }
    QStringList ChooseFiles(const OpenFilesRequest& r) override { semTela(r.caption); }

private:
    [[noreturn]] static void semTela(const QString& texto)
    {
        throw Exception(QStringLiteral("Este programa não tem tela para a mensagem: %1").arg(texto));
    }
};

const char* const kButtonSources[MsgDlgBtnCount] = {
    "&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&All", "N&o to All", "Yes to &All", "&Help", "&Close",
};

} // namespace DialogService_

std::vector<TMsgDlgBtn> TMsgDlgButtons::list() const
{
    std::vector<TMsgDlgBtn> out;
    for (int b = 0; b < MsgDlgBtnCount; ++b)
        if (contains(TMsgDlgBtn(b)))
            out.push_back(TMsgDlgBtn(b));
    return out;
}

std::vector<int> MessageBoxAnswers(MessageBoxButtons buttons)
{
    switch (buttons) {
    case MessageBoxButtons::OK: return {IDOK};
    case MessageBoxButtons::OKCancel: return {IDOK, IDCANCEL};
    case MessageBoxButtons::AbortRetryIgnore: return {IDABORT, IDRETRY, IDIGNORE};
    case MessageBoxButtons::YesNoCancel: return {IDYES, IDNO, IDCANCEL};
    case MessageBoxButtons::YesNo: return {IDYES, IDNO};
    case MessageBoxButtons::RetryCancel: return {IDRETRY, IDCANCEL};
    }
    return {IDOK};
}

QString MessageDlgTitle(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return PlatformText("MessageDlg", "Warning");
    case mtError: return PlatformText("MessageDlg", "Error");
    case mtInformation: return PlatformText("MessageDlg", "Information");
    case mtConfirmation: return PlatformText("MessageDlg", "Confirm");
    case mtCustom: break;
    }
    return ApplicationTitle();
}

QString MsgDlgButtonCaption(TMsgDlgBtn b)
{
    return PlatformText("MessageDlg", DialogService_::kButtonSources[b]);
}

QString SelectDirectoryDefaultCaption()
{
    return PlatformText("SelectDirectory", "Select Directory");
}

int IDialogService::MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                               std::optional<TMsgDlgBtn> defaultButton, QWidget* parent)
{
    MessageDlgRequest r;
    r.text = text;
    r.type = type;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    r.parent = parent;
    return ShowMessageDlg(r);
}

int IDialogService::MessageBox(const QString& text, const QString& title, MessageBoxIcon icon,
                               MessageBoxButtons buttons, MessageBoxDefault defaultButton, QWidget* parent)
{
    MessageBoxRequest r;
    r.text = text;
    r.title = title;
    r.icon = icon;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    r.parent = parent;
    return ShowMessageBox(r);
}

QString IDialogService::SelectDirectory(const QString& caption, const QString& startFolder, QWidget* parent)
{
    return ChooseDirectory({caption, startFolder, parent});
}

IDialogService& DialogService()
{
    if (IDialogService* s = DialogService_::g_current.load())
        return *s;
    if (IDialogService* s = DialogService_::g_default.load())
        return *s;
    static DialogService_::TSemTela semTela;
    return semTela;
}

void SetDefaultDialogService(IDialogService* service)
{
    DialogService_::g_default.store(service);
}

IDialogService* SetDialogService(IDialogService* service)
{
    return DialogService_::g_current.exchange(service);
}
