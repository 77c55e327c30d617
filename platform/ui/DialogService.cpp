#include "platform/ui/IDialogService.h"

#include "platform/ui/ApplicationTitle.h"
#include "platform/ui/PlatformTexts.h"
#include "platform/ui/QtDialogService.h"

#include <QGuiApplication>
#include <atomic>

namespace DialogService_ {

std::atomic<IDialogService*> g_current{nullptr};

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
    static QtDialogService qtService;
    return qtService;
}

IDialogService* SetDialogService(IDialogService* service)
{
    return DialogService_::g_current.exchange(service);
}
