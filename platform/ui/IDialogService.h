#pragma once
// The one way code talks to the user in a dialog: the message dialog with
// the platform's types and buttons, the plain system message box and the
// folder choice. The program runs the Qt implementation (platform_ui); tests
// install a scripted double (DialogServiceScope) that records and answers
// each call.
// No widget header here: a window is only passed through as a pointer.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <vector>

class QWidget;

// Message dialog types and buttons, in the platform's order.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose };
inline constexpr int MsgDlgBtnCount = mbClose + 1;

class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons)
    {
        for (TMsgDlgBtn b : buttons)
            m_bits |= bit(b);
    }
    constexpr bool contains(TMsgDlgBtn b) const { return (m_bits & bit(b)) != 0; }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr TMsgDlgButtons& operator<<(TMsgDlgBtn b)
    {
        m_bits |= bit(b);
        return *this;
    }
    constexpr bool operator==(const TMsgDlgButtons&) const = default;
    // The buttons in the platform's order (the order they are shown in).
    std::vector<TMsgDlgBtn> list() const;

private:
    static constexpr unsigned bit(TMsgDlgBtn b) { return 1u << unsigned(b); }
    unsigned m_bits = 0;
};

inline constexpr TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};
inline constexpr TMsgDlgButtons mbAbortIgnore{mbAbort, mbIgnore};

// Modal results of the message dialog (what Pergunta returns: 6 is Yes).
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrClose = 8;
inline constexpr int mrHelp = 9;
inline constexpr int mrAll = 12;
inline constexpr int mrNoToAll = 13;
inline constexpr int mrYesToAll = 14;

constexpr int ModalResultOf(TMsgDlgBtn b)
{
    constexpr int results[MsgDlgBtnCount] = {mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry,
                                             mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrHelp, mrClose};
    return results[b];
}

// How the message text is to be read: plain (mark-up shown as typed) or rich text.
enum class MessageFormat { PlainText, RichText };

struct MessageDlgRequest {
    QString text;
    TMsgDlgType type = mtInformation;
    TMsgDlgButtons buttons{mbOK}; // empty means OK
    std::optional<TMsgDlgBtn> defaultButton; // none, or not among the buttons: OK, else Yes, else the first
    MessageFormat format = MessageFormat::PlainText;
    QString title;             // empty: the type's title (custom: the application's title)
    QWidget* parent = nullptr; // null: the active window
};

// The plain system message box.
enum class MessageBoxIcon { None, Error, Warning, Information, Question };
enum class MessageBoxButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MessageBoxDefault { Button1, Button2, Button3 };

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The answers a box of these buttons can give, in the order the buttons are shown.
std::vector<int> MessageBoxAnswers(MessageBoxButtons buttons);

struct MessageBoxRequest {
    QString text;
    QString title; // empty: "Erro", as the system does
    MessageBoxIcon icon = MessageBoxIcon::None;
    MessageBoxButtons buttons = MessageBoxButtons::OK;
    MessageBoxDefault defaultButton = MessageBoxDefault::Button1;
    QWidget* parent = nullptr;
};

struct SelectDirectoryRequest {
    QString caption; // empty: "Selecione um diretório"
    QString startFolder;
    QWidget* parent = nullptr;
};

// A one-line input box; `masked` hides the characters typed behind "*".
struct InputBoxRequest {
    QString caption;
    QString prompt;
    QString defaultText;
    bool masked = false;
    QWidget* parent = nullptr;
};

// The choice of one or more existing files.
struct OpenFilesRequest {
    QString caption;
    QString startFolder;
    QWidget* parent = nullptr;
};

// The title a message dialog of this type shows when none is given.
QString MessageDlgTitle(TMsgDlgType type);
// The caption of a message-dialog button ("&Sim", "Ok", ...).
QString MsgDlgButtonCaption(TMsgDlgBtn b);
QString SelectDirectoryDefaultCaption();

class IDialogService {
public:
    virtual ~IDialogService() = default;

    int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                   std::optional<TMsgDlgBtn> defaultButton = std::nullopt, QWidget* parent = nullptr);
    int MessageBox(const QString& text, const QString& title, MessageBoxIcon icon,
                   MessageBoxButtons buttons = MessageBoxButtons::OK,
                   MessageBoxDefault defaultButton = MessageBoxDefault::Button1, QWidget* parent = nullptr);
    // The chosen folder, or empty when the choice was cancelled.
    QString SelectDirectory(const QString& caption, const QString& startFolder, QWidget* parent = nullptr);

    // The modal result of the pressed button (mrCancel when closed without one).
    virtual int ShowMessageDlg(const MessageDlgRequest& request) = 0;
    // IDOK ... IDNO.
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    // Asks to create a typed folder that does not exist.
    virtual QString ChooseDirectory(const SelectDirectoryRequest& request) = 0;
    // The text entered, or none when the box was cancelled.
    virtual std::optional<QString> ShowInputBox(const InputBoxRequest& request) = 0;
    // The chosen files in the order chosen; empty when cancelled.
    virtual QStringList ChooseFiles(const OpenFilesRequest& request) = 0;
};

// The current service: the one installed, else the default one. Without
// either (a program without windows) every dialog raises Exception.
IDialogService& DialogService();
// Installs a service (null: back to the default one) and returns the previous one.
IDialogService* SetDialogService(IDialogService* service);
// The program's own service, the Qt one (Instala_Janelas_Plataforma).
void SetDefaultDialogService(IDialogService* service);

// Installs a service for the lifetime of the scope (tests install the double).
class DialogServiceScope {
public:
    explicit DialogServiceScope(IDialogService& service) : m_previous(SetDialogService(&service)) {}
    ~DialogServiceScope() { SetDialogService(m_previous); }
    DialogServiceScope(const DialogServiceScope&) = delete;
    DialogServiceScope& operator=(const DialogServiceScope&) = delete;

private:
    IDialogService* m_previous;
};
