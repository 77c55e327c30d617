#include "controls/ui/TDialogs.h"
#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"
#include "controls/ui/TFrmCheckDialog.h"

#include "KitTestUtil.h"

#include "platform/ui/ScriptedDialogService.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kittest::whenModal;

namespace TDialogsTest_ {

// A dialog service that answers one box and notes whether the main window
// was covered by an overlay while the box was up.
class OverlayWatcher : public ScriptedDialogService {
public:
    explicit OverlayWatcher(QWidget* main) : m_main(main) { }
    int ShowMessageBox(const MessageBoxRequest& request) override
    {
        covered = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != m_main && w->isVisible() && w->geometry() == m_main->frameGeometry()
                && qAbs(w->windowOpacity() - 110 / 255.0) < 0.01)
                covered = true;
        return ScriptedDialogService::ShowMessageBox(request);
    }
    bool covered = false;

private:
    QWidget* m_main;
};

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("GAVRO"));
        main.setGeometry(10, 10, 600, 400);
        main.show();
        DialogKit::SetMainForm(&main);
    }
    void TearDown() override
    {
        DialogKit::SetMainForm(nullptr);
        QCoreApplication::setApplicationName(previousName);
    }

    QString previousName;
    QMainWindow main;
    OverlayWatcher dialogs{&main};
    DialogServiceScope scope{dialogs};
};


TEST_F(Dialogs, MessageBoxesOverTheBlockedMainWindow)
{
    struct Case {
        const char* what;
        std::function<void()> call;
        MessageBoxIcon icon;
    };
    const std::vector<Case> cases = {
        {"error", [] { TDialogs::Error(QStringLiteral("Falhou a gravação"), true); }, MessageBoxIcon::Error},
        {"info", [] { TDialogs::Info(QStringLiteral("Falhou a gravação")); }, MessageBoxIcon::Information},
        {"warning", [] { TDialogs::Warning(QStringLiteral("Falhou a gravação")); }, MessageBoxIcon::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.Clear();
        c.call();
        const auto calls = dialogs.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, QStringLiteral("Falhou a gravação"));
        EXPECT_EQ(calls[0].title, QStringLiteral("GAVRO"));
        EXPECT_EQ(calls[0].icon, c.icon);
        EXPECT_EQ(calls[0].boxButtons, MessageBoxButtons::OK);
        EXPECT_TRUE(dialogs.covered);
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w != &main && w->isVisible()) << "the overlay goes with the box";
}

TEST_F(Dialogs, ConfirmIsTrueOnlyForYes)
{
    const std::vector<std::pair<int, bool>> answers = {{IDYES, true}, {IDNO, false}};
    for (auto [answer, expected] : answers) {
        SCOPED_TRACE(answer);
        dialogs.Clear();
        dialogs.AnswerBox(answer);
        EXPECT_EQ(TDialogs::Confirm(QStringLiteral("Excluir o arquivo?")), expected);
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].icon, MessageBoxIcon::Question);
        EXPECT_EQ(dialogs.Calls()[0].boxButtons, MessageBoxButtons::YesNo);
    }
}

TEST_F(Dialogs, ConfirmCheckNeedsTheTick)
{
    bool confirmEnabledAtFirst = true;
    whenModal<TFrmCheckDialog>([&](TFrmCheckDialog* form) {
        EXPECT_EQ(form->lblTexto->text(), QStringLiteral("Li os termos"));
        confirmEnabledAtFirst = form->btnConfirmar->isEnabled();
        form->btnConfirmar->click(); // disabled: nothing happens
        form->cbxCiente->setChecked(true);
        EXPECT_TRUE(form->btnConfirmar->isEnabled());
        form->cbxCiente->setChecked(false);
        EXPECT_FALSE(form->btnConfirmar->isEnabled());
        form->cbxCiente->setChecked(true);
        form->btnConfirmar->click();
    });
    EXPECT_TRUE(TDialogs::ConfirmCheck(QStringLiteral("Li os termos")));
    EXPECT_FALSE(confirmEnabledAtFirst);

    whenModal<TFrmCheckDialog>([](TFrmCheckDialog* form) {
        form->cbxCiente->setChecked(true);
        form->close(); // the system menu's close counts as Cancel
    });
    EXPECT_FALSE(TDialogs::ConfirmCheck(QStringLiteral("Li os termos")));
}

TEST(FileTypes, FilterJoinsTheKindsInOrder)
{
    EXPECT_EQ(FilesTypesFilter({TFileTypes::TEXT, TFileTypes::CSV}), QStringLiteral("Text file|*.txt|CSV|*.csv|"));
    EXPECT_EQ(FileDialogNameFilters(FilesTypesFilter({TFileTypes::TXT_ZIP, TFileTypes::EXCEL})),
        (QStringList{QStringLiteral("All (*.txt;*.zip) (*.txt *.zip)"), QStringLiteral("Text file (*.txt)"),
            QStringLiteral("ZIP (*.zip) (*.zip)"), QStringLiteral("Excel (*.xls *.xlsx)")}));
}

TEST_F(Dialogs, OpenFileGivesTheChosenFileOrNothing)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("relação.csv"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    whenModal<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Abrir"));
        EXPECT_EQ(d->nameFilters(), (QStringList{QStringLiteral("Text file (*.txt)"), QStringLiteral("CSV (*.csv)")}));
        d->setDirectory(dir.path());
        d->selectFile(file);
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(TDialogs::OpenFile({TFileTypes::TEXT, TFileTypes::CSV}, QStringLiteral("Abrir")), file);

    whenModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(TDialogs::OpenFile(TFileTypes::CSV, QStringLiteral("Abrir")), QString());
}

TEST_F(Dialogs, SelectDirectoryStartsInTheProgramFolderWhenBlank)
{
    QString start;
    whenModal<QFileDialog>([&](QFileDialog* d) {
        start = d->directory().absolutePath();
        EXPECT_EQ(d->fileMode(), QFileDialog::Directory);
        d->reject();
    });
    EXPECT_EQ(TDialogs::SelectDirectory(QStringLiteral("Pasta"), QStringLiteral("  ")), QString());
    EXPECT_EQ(start, QDir(QCoreApplication::applicationDirPath()).absolutePath());
}

TEST_F(Dialogs, InputBoxAndInputQuery)
{
    whenModal<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->labelText(), QStringLiteral("Nome do arquivo"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("GAVRO"));
        d->reject();
    });
    EXPECT_EQ(
        TDialogs::InputBox(QStringLiteral("Nome do arquivo"), QStringLiteral("padrão")), QStringLiteral("padrão"));

    whenModal<QInputDialog>([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("relatório"));
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(
        TDialogs::InputBox(QStringLiteral("Nome do arquivo"), QStringLiteral("padrão")), QStringLiteral("relatório"));

    QString text = QStringLiteral("antes");
    whenModal<QInputDialog>([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("depois"));
        d->reject();
    });
    EXPECT_FALSE(TDialogs::InputQuery(QStringLiteral("Novo nome"), text));
    EXPECT_EQ(text, QStringLiteral("antes"));
    whenModal<QInputDialog>([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("depois"));
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_TRUE(TDialogs::InputQuery(QStringLiteral("Novo nome"), text));
    EXPECT_EQ(text, QStringLiteral("depois"));
}

} // namespace TDialogsTest_
