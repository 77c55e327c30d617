#include "platform/ui/ScriptedDialogService.h"

#include <algorithm>

namespace ScriptedDialogService_ {

std::mutex g_reporterMutex;
ScriptedDialogService::FailureReporter g_reporter;

void report(const QString& message)
{
    ScriptedDialogService::FailureReporter r;
    {
        std::lock_guard lock(g_reporterMutex);
        r = g_reporter;
    }
    if (r)
        r(message);
}

const char* kindName(ScriptedDialogService::Kind k)
{
    switch (k) {
    case ScriptedDialogService::Kind::MessageDlg: return "message dialog";
    case ScriptedDialogService::Kind::MessageBox: return "message box";
    case ScriptedDialogService::Kind::SelectDirectory: return "folder choice";
    case ScriptedDialogService::Kind::InputBox: return "input box";
    case ScriptedDialogService::Kind::ChooseFiles: return "file choice";
    }
    return "?";
}

const char* boxButtonsName(MessageBoxButtons b)
{
    switch (b) {
    case MessageBoxButtons::OK: return "OK";
    case MessageBoxButtons::OKCancel: return "OK/Cancel";
    case MessageBoxButtons::AbortRetryIgnore: return "Abort/Retry/Ignore";
    case MessageBoxButtons::YesNoCancel: return "Yes/No/Cancel";
    case MessageBoxButtons::YesNo: return "Yes/No";
    case MessageBoxButtons::RetryCancel: return "Retry/Cancel";
    }
    return "?";
}

bool answerFits(const ScriptedDialogService::Call& call, int answer)
{
    if (call.kind == ScriptedDialogService::Kind::MessageDlg) {
        // Closing the window answers mrCancel whatever the buttons.
        if (answer == mrCancel)
            return true;
        for (TMsgDlgBtn b : call.buttons.list())
            if (ModalResultOf(b) == answer)
                return true;
        return false;
    }
    if (call.kind == ScriptedDialogService::Kind::MessageBox) {
        auto ids = MessageBoxAnswers(call.boxButtons);
        return std::find(ids.begin(), ids.end(), answer) != ids.end();
    }
    return true;
}

} // namespace ScriptedDialogService_

ScriptedDialogService::FailureReporter ScriptedDialogService::SetFailureReporter(FailureReporter reporter)
{
    std::lock_guard lock(ScriptedDialogService_::g_reporterMutex);
    return std::exchange(ScriptedDialogService_::g_reporter, std::move(reporter));
}

ScriptedDialogService::~ScriptedDialogService()
{
    if (!m_script.empty())
        ScriptedDialogService_::report(QStringLiteral("%1 scripted dialog answer(s) never asked for; next expected: a %2")
                   .arg(m_script.size())
                   .arg(QLatin1String(ScriptedDialogService_::kindName(m_script.front().kind))));
}

ScriptedDialogService& ScriptedDialogService::Answer(int modalResult)
{
    std::lock_guard lock(m_mutex);
    m_script.push_back({Kind::MessageDlg, modalResult, {}});
    return *this;
}

ScriptedDialogService& ScriptedDialogService::AnswerBox(int id)
{
    std::lock_guard lock(m_mutex);
    m_script.push_back({Kind::MessageBox, id, {}});
    return *this;
}

ScriptedDialogService& ScriptedDialogService::AnswerFolder(const QString& folder)
{
    std::lock_guard lock(m_mutex);
    m_script.push_back({Kind::SelectDirectory, 0, folder});
    return *this;
}

ScriptedDialogService& ScriptedDialogService::AnswerInput(std::optional<QString> text)
{
    std::lock_guard lock(m_mutex);
    m_script.push_back({Kind::InputBox, 0, {}, std::move(text), {}});
    return *this;
}

ScriptedDialogService& ScriptedDialogService::AnswerFiles(const QStringList& files)
{
    std::lock_guard lock(m_mutex);
    m_script.push_back({Kind::ChooseFiles, 0, {}, std::nullopt, files});
    return *this;
}

std::vector<ScriptedDialogService::Call> ScriptedDialogService::Calls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}

size_t ScriptedDialogService::PendingAnswers() const
{
    std::lock_guard lock(m_mutex);
    return m_script.size();
}

QStringList ScriptedDialogService::Failures() const
{
    std::lock_guard lock(m_mutex);
    return m_failures;
}

void ScriptedDialogService::Clear()
{
    std::lock_guard lock(m_mutex);
    m_calls.clear();
    m_script.clear();
    m_failures.clear();
}

QString ScriptedDialogService::Describe(const Call& call)
{
    switch (call.kind) {
    case Kind::MessageDlg: {
        QStringList captions;
        for (TMsgDlgBtn b : call.buttons.list())
            captions << MsgDlgButtonCaption(b);
        return QStringLiteral("message dialog \"%1\" [%2]: \"%3\"")
            .arg(call.title, captions.join(QLatin1String(", ")), call.text);
    }
    case Kind::MessageBox:
        return QStringLiteral("message box \"%1\" [%2]: \"%3\"")
            .arg(call.title, QLatin1String(ScriptedDialogService_::boxButtonsName(call.boxButtons)), call.text);
    case Kind::SelectDirectory:
        return QStringLiteral("folder choice \"%1\" from \"%2\"").arg(call.title, call.text);
    case Kind::InputBox:
        return QStringLiteral("input box \"%1\": \"%2\"").arg(call.title, call.prompt);
    case Kind::ChooseFiles:
        return QStringLiteral("file choice \"%1\" from \"%2\"").arg(call.title, call.text);
    }
    return {};
}

void ScriptedDialogService::fail(std::unique_lock<std::mutex>& lock, const QString& message)
{
    m_failures << message;
    lock.unlock();
    ScriptedDialogService_::report(message);
    throw EUnscriptedDialog(message.toStdString());
}

int ScriptedDialogService::answerItself(Call& call, int answer)
{
    call.answer = answer;
    std::lock_guard lock(m_mutex);
    m_calls.push_back(call);
    return answer;
}

ScriptedDialogService::Scripted ScriptedDialogService::take(Call& call)
{
    std::unique_lock lock(m_mutex);
    if (m_script.empty()) {
        m_calls.push_back(call);
        fail(lock, QStringLiteral("unscripted %1").arg(Describe(call)));
    }
    Scripted s = m_script.front();
    m_script.pop_front();
    if (s.kind != call.kind) {
        m_calls.push_back(call);
        fail(lock, QStringLiteral("the script answers a %1, but came %2")
                       .arg(QLatin1String(ScriptedDialogService_::kindName(s.kind)), Describe(call)));
    }
    if (!ScriptedDialogService_::answerFits(call, s.answer)) {
        m_calls.push_back(call);
        fail(lock, QStringLiteral("scripted answer %1 is not among the buttons of %2").arg(s.answer).arg(Describe(call)));
    }
    call.answer = s.answer;
    call.folder = s.folder;
    call.input = s.input;
    call.files = s.files;
    call.scripted = true;
    m_calls.push_back(call);
    return s;
}

int ScriptedDialogService::ShowMessageDlg(const MessageDlgRequest& request)
{
    Call call;
    call.kind = Kind::MessageDlg;
    call.title = request.title.isEmpty() ? MessageDlgTitle(request.type) : request.title;
    call.text = request.text;
    call.type = request.type;
    call.buttons = request.buttons.isEmpty() ? TMsgDlgButtons{mbOK} : request.buttons;
    call.defaultButton = request.defaultButton;
    call.format = request.format;
    if (call.buttons == TMsgDlgButtons{mbOK})
        return answerItself(call, mrOk);
    return take(call).answer;
}

int ScriptedDialogService::ShowMessageBox(const MessageBoxRequest& request)
{
    Call call;
    call.kind = Kind::MessageBox;
    call.title = request.title.isEmpty() ? MessageDlgTitle(mtError) : request.title;
    call.text = request.text;
    call.icon = request.icon;
    call.boxButtons = request.buttons;
    call.boxDefault = request.defaultButton;
    if (request.buttons == MessageBoxButtons::OK)
        return answerItself(call, IDOK);
    return take(call).answer;
}

QString ScriptedDialogService::ChooseDirectory(const SelectDirectoryRequest& request)
{
    Call call;
    call.kind = Kind::SelectDirectory;
    call.title = request.caption.isEmpty() ? SelectDirectoryDefaultCaption() : request.caption;
    call.text = request.startFolder;
    return take(call).folder;
}

std::optional<QString> ScriptedDialogService::ShowInputBox(const InputBoxRequest& request)
{
    Call call;
    call.kind = Kind::InputBox;
    call.title = request.caption;
    call.prompt = request.prompt;
    call.defaultText = request.defaultText;
    call.masked = request.masked;
    return take(call).input;
}

QStringList ScriptedDialogService::ChooseFiles(const OpenFilesRequest& request)
{
    Call call;
    call.kind = Kind::ChooseFiles;
    call.title = request.caption;
    call.text = request.startFolder;
    return take(call).files;
}
