/*
 * Checks the dialog double that tests use in place of real dialogs: answers are queued first,
 * dialogs are asked through the service interface, and the recorded calls are then compared. A
 * dialog with a lone OK button answers itself, while a question takes the next queued answer and
 * throws EUnscriptedDialog if there is none or it does not fit. Failures also go to a static
 * reporter, which some tests swap for a collecting one so that an expected failure does not fail
 * the test itself.
 */
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace ScriptedDialogServiceTest_ {

using Kind = ScriptedDialogService::Kind;

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Catches what the double reports instead of failing the running test.
class CapturedFailures {
public:
    // The reporter holds this object's address, so the object must stay where it was built for as
    // long as the reporter is installed.
    CapturedFailures()
        : m_previous(ScriptedDialogService::SetFailureReporter([this](const QString& m) { messages << m; }))
    {
    }
    // Restores the earlier reporter before messages is destroyed. Declare this object ahead of the
    // service under test: locals die in reverse order, so what the service's destructor reports
    // still lands here.
    ~CapturedFailures() { ScriptedDialogService::SetFailureReporter(m_previous); }
    // Declared before m_previous, whose initializer installs the reporter that writes to this
    // list; the list must already be constructed by then.
    QStringList messages;

private:
    ScriptedDialogService::FailureReporter m_previous;
};


TEST(ScriptedDialogs, RecordsEveryCallInOrderAndAnswersFromTheScript)
{
    ScriptedDialogService dialogs;
    // The three kinds of dialog share one queue, served first in, first out: mrNo goes to the
    // MessageDlg question, IDYES to the MessageBox, the folder to SelectDirectory.
    dialogs.Answer(mrNo).AnswerBox(IDYES).AnswerFolder("/dados/2026");
    {
        // DialogService() returns the double only while this scope lives, which the check after
        // the block confirms.
        DialogServiceScope scope(dialogs);
        IDialogService& s = DialogService();
        EXPECT_EQ(&s, &dialogs);
        EXPECT_EQ(s.MessageDlg("Gravado.", mtInformation, {mbOK}), mrOk); // answers itself
        EXPECT_EQ(s.MessageDlg("Excluir?", mtConfirmation, mbYesNo, mbNo), mrNo);
        EXPECT_EQ(s.MessageBox("Sair?", u("Atenção"), MessageBoxIcon::Question, MessageBoxButtons::YesNo,
                               MessageBoxDefault::Button2),
                  IDYES);
        EXPECT_EQ(s.MessageBox("Falhou.", u("Atenção"), MessageBoxIcon::Error), IDOK); // answers itself
        EXPECT_EQ(s.SelectDirectory(QString(), "/dados"), "/dados/2026");
    }
    EXPECT_NE(&DialogService(), &dialogs);
    // Three answers were queued and five dialogs shown; the two with a lone OK took nothing from
    // the queue.
    EXPECT_EQ(dialogs.PendingAnswers(), 0u);

    auto calls = dialogs.Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, Kind::MessageDlg);
    EXPECT_EQ(calls[0].title, u("Informação"));
    EXPECT_FALSE(calls[0].scripted);
    EXPECT_EQ(calls[1].title, "Confirme");
    EXPECT_EQ(calls[1].text, "Excluir?");
    EXPECT_EQ(calls[1].type, mtConfirmation);
    EXPECT_EQ(calls[1].buttons, mbYesNo);
    EXPECT_EQ(calls[1].defaultButton, mbNo);
    EXPECT_EQ(calls[1].answer, mrNo);
    EXPECT_TRUE(calls[1].scripted);
    EXPECT_EQ(calls[2].kind, Kind::MessageBox);
    EXPECT_EQ(calls[2].title, u("Atenção"));
    EXPECT_EQ(calls[2].icon, MessageBoxIcon::Question);
    EXPECT_EQ(calls[2].boxButtons, MessageBoxButtons::YesNo);
    EXPECT_EQ(calls[2].boxDefault, MessageBoxDefault::Button2);
    EXPECT_EQ(calls[3].icon, MessageBoxIcon::Error);
    EXPECT_EQ(calls[4].kind, Kind::SelectDirectory);
    // The empty title passed in is recorded as the default caption. The starting folder is kept in
    // text and the chosen one in folder.
    EXPECT_EQ(calls[4].title, u("Selecione um diretório"));
    EXPECT_EQ(calls[4].text, "/dados");
    EXPECT_EQ(calls[4].folder, "/dados/2026");
}

TEST(ScriptedDialogs, RecordsTheTitlesTheDialogsWouldShow)
{
    ScriptedDialogService dialogs;
    // Even mtConfirmation passes without a script here, because an empty button set leaves OK as
    // the only choice.
    for (TMsgDlgType t : {mtWarning, mtError, mtInformation, mtConfirmation})
        dialogs.MessageDlg("x", t, {});
    // An empty MessageBox title is recorded as "Erro" even without an icon, which gives the fifth
    // expected title.
    dialogs.MessageBox("x", QString(), MessageBoxIcon::None);
    QStringList titles;
    for (const auto& c : dialogs.Calls())
        titles << c.title;
    EXPECT_EQ(titles, QStringList({"Aviso", "Erro", u("Informação"), "Confirme", "Erro"}));
    EXPECT_EQ(dialogs.Calls()[0].buttons, TMsgDlgButtons{mbOK}); // an empty set is shown as OK
}

TEST(ScriptedDialogs, AnUnscriptedQuestionFailsWithWhatWasAsked)
{
    CapturedFailures failures;
    ScriptedDialogService dialogs;
    try {
        dialogs.MessageDlg("Deseja gerar novamente?", mtConfirmation, mbYesNo);
        FAIL() << "an unscripted question must not get an answer";
    } catch (const EUnscriptedDialog& e) {
        // The same text must reach both the reporter and the exception. value(0) yields an empty
        // string if nothing was reported, so the check fails instead of reading out of range.
        EXPECT_EQ(QString::fromStdString(e.what()), failures.messages.value(0));
    }
    ASSERT_EQ(failures.messages.size(), 1);
    const QString& m = failures.messages[0];
    EXPECT_TRUE(m.contains("unscripted")) << m.toStdString();
    EXPECT_TRUE(m.contains("Deseja gerar novamente?")) << m.toStdString();
    EXPECT_TRUE(m.contains(u("&Sim, &Não"))) << m.toStdString();
    EXPECT_EQ(dialogs.Calls().size(), 1u); // what was asked stays on record
    EXPECT_EQ(dialogs.Failures(), failures.messages);
}

TEST(ScriptedDialogs, AnAnswerTheDialogCannotGiveFails)
{
    // Each row queues one answer that does not fit, asks one question and names a fragment of the
    // message expected.
    struct Case {
        const char* name;
        std::function<void(ScriptedDialogService&)> script;
        std::function<void(IDialogService&)> ask;
        const char* expected;
    } cases[] = {
        {"wrong kind", [](auto& d) { d.Answer(mrYes); },
         [](auto& s) { s.MessageBox("Sair?", "T", MessageBoxIcon::Question, MessageBoxButtons::YesNo); },
         "the script answers a message dialog"},
        {"not a button", [](auto& d) { d.Answer(mrRetry); },
         [](auto& s) { s.MessageDlg("Excluir?", mtConfirmation, mbYesNo); }, "is not among the buttons"},
        {"not a box button", [](auto& d) { d.AnswerBox(IDOK); },
         [](auto& s) { s.MessageBox("Sair?", "T", MessageBoxIcon::Question, MessageBoxButtons::YesNo); },
         "is not among the buttons"},
        {"folder for a question", [](auto& d) { d.AnswerFolder("/x"); },
         [](auto& s) { s.MessageDlg("Excluir?", mtConfirmation, mbYesNo); }, "the script answers a folder choice"},
    };
    for (const Case& c : cases) {
        CapturedFailures failures;
        ScriptedDialogService dialogs;
        c.script(dialogs);
        EXPECT_THROW(c.ask(dialogs), EUnscriptedDialog) << c.name;
        ASSERT_EQ(failures.messages.size(), 1) << c.name;
        EXPECT_TRUE(failures.messages[0].contains(c.expected)) << failures.messages[0].toStdString();
    }
}

TEST(ScriptedDialogs, ClosingTheWindowIsAlwaysAPossibleAnswer)
{
    ScriptedDialogService dialogs;
    // Accepted although mbYesNo has no Cancel button, unlike mrRetry in the table above, which is
    // refused.
    dialogs.Answer(mrCancel);
    EXPECT_EQ(dialogs.MessageDlg("Excluir?", mtConfirmation, mbYesNo), mrCancel);
}

TEST(ScriptedDialogs, AnswersNeverAskedForFailTheTest)
{
    // Must outlive the inner block, because the report comes from the destructor of dialogs.
    CapturedFailures failures;
    {
        ScriptedDialogService dialogs;
        dialogs.Answer(mrYes).AnswerFolder("/x");
        // Takes mrYes, so one of the two answers, the folder, is left when the block ends.
        dialogs.MessageDlg("Excluir?", mtConfirmation, mbYesNo);
    }
    ASSERT_EQ(failures.messages.size(), 1);
    EXPECT_TRUE(failures.messages[0].contains("1 scripted dialog answer(s) never asked for")) << failures.messages[0].toStdString();
    EXPECT_TRUE(failures.messages[0].contains("folder choice"));
}

} // namespace ScriptedDialogServiceTest_
