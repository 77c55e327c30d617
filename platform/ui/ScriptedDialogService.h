#pragma once
// Test double of the dialog service: records every call in order and answers
// from a script. A question without a scripted answer, an answer the dialog
// could not give, or an answer of the wrong kind fails the test (through the
// failure reporter, which the test runner points at the test framework) and
// raises EUnscriptedDialog so that the code under test stops there. A message
// with only an OK button answers OK by itself.
#include "platform/ui/IDialogService.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>

// Not an Exception: the application's handlers must not take it for one of theirs.
class EUnscriptedDialog : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ScriptedDialogService : public IDialogService {
public:
    enum class Kind { MessageDlg, MessageBox, SelectDirectory, InputBox, ChooseFiles };

    struct Call {
        Kind kind = Kind::MessageDlg;
        QString title; // as the dialog shows it (the type's title when none was given)
        QString text;  // as given; for a folder choice the start folder
        // Message dialog.
        TMsgDlgType type = mtInformation;
        TMsgDlgButtons buttons; // an empty set is recorded as OK, as it is shown
        std::optional<TMsgDlgBtn> defaultButton;
        MessageFormat format = MessageFormat::PlainText;
        // Plain message box.
        MessageBoxIcon icon = MessageBoxIcon::None;
        MessageBoxButtons boxButtons = MessageBoxButtons::OK;
        MessageBoxDefault boxDefault = MessageBoxDefault::Button1;
        // The answer given: a modal result, a box ID, or the chosen folder.
        int answer = 0;
        QString folder;
        // Input box: prompt, preset text, masking and the text given (none: cancelled).
        QString prompt;
        QString defaultText;
        bool masked = false;
        std::optional<QString> input;
        // File choice: the files given.
        QStringList files;
        bool scripted = false; // false: an OK-only message that answered itself
    };

    using FailureReporter = std::function<void(const QString&)>;
    // Returns the previous reporter.
    static FailureReporter SetFailureReporter(FailureReporter reporter);

    ScriptedDialogService() = default;
    ~ScriptedDialogService() override; // answers left unused fail the test
    ScriptedDialogService(const ScriptedDialogService&) = delete;
    ScriptedDialogService& operator=(const ScriptedDialogService&) = delete;

    // The script, in the order the questions are to come.
    ScriptedDialogService& Answer(int modalResult);             // the next message dialog
    ScriptedDialogService& AnswerBox(int id);                   // the next plain message box
    ScriptedDialogService& AnswerFolder(const QString& folder); // the next folder choice; empty: cancelled
    ScriptedDialogService& AnswerInput(std::optional<QString> text); // the next input box; none: cancelled
    ScriptedDialogService& AnswerFiles(const QStringList& files);    // the next file choice; empty: cancelled

    std::vector<Call> Calls() const;
    size_t PendingAnswers() const;
    QStringList Failures() const;
    void Clear(); // calls, answers and failures

    static QString Describe(const Call& call);

    int ShowMessageDlg(const MessageDlgRequest& request) override;
    int ShowMessageBox(const MessageBoxRequest& request) override;
    QString ChooseDirectory(const SelectDirectoryRequest& request) override;
    std::optional<QString> ShowInputBox(const InputBoxRequest& request) override;
    QStringList ChooseFiles(const OpenFilesRequest& request) override;

private:
    struct Scripted {
        Kind kind;
        int answer;
        QString folder;
        std::optional<QString> input;
        QStringList files;
    };
    Scripted take(Call& call); // records the call; raises when no fitting answer is scripted
    int answerItself(Call& call, int answer);
    [[noreturn]] void fail(std::unique_lock<std::mutex>& lock, const QString& message);

    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
    std::deque<Scripted> m_script;
    QStringList m_failures;
};
