// The Portuguese platform texts as the windows show them: Qt's standard
// buttons and its own folder dialog.
#include "platform/ui/PlatformTexts.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace PortugueseWindowTextsTest_ {

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class PortugueseTexts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(InstallPortugueseTexts()) << "qtbase_pt_BR.qm not found"; }
    void TearDown() override { RemovePortugueseTexts(); }
};

TEST_F(PortugueseTexts, StandardButtons)
{
    const std::pair<QDialogButtonBox::StandardButton, const char*> cases[] = {
        {QDialogButtonBox::Ok, "OK"},
        {QDialogButtonBox::Cancel, "Cancelar"},
        {QDialogButtonBox::Yes, "&Sim"},
        {QDialogButtonBox::No, "&Não"},
        {QDialogButtonBox::Help, "&Ajuda"},
        {QDialogButtonBox::Close, "&Fechar"},
        {QDialogButtonBox::Ignore, "&Ignorar"},
        {QDialogButtonBox::Retry, "&Repetir"},
        {QDialogButtonBox::Abort, "Abortar"},
        {QDialogButtonBox::NoToAll, "N&ão para Todos"},
        {QDialogButtonBox::YesToAll, "Sim para &Todos"},
        {QDialogButtonBox::Open, "Abrir"},
        {QDialogButtonBox::Save, "Salvar"}, // from Qt's own translation, below ours
    };
    QDialogButtonBox box;
    QMessageBox message;
    for (auto [standard, text] : cases) {
        EXPECT_EQ(box.addButton(standard)->text(), u(text));
        EXPECT_EQ(message.addButton(QMessageBox::StandardButton(int(standard)))->text(), u(text));
    }
}

TEST_F(PortugueseTexts, QtsOwnFolderDialog)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    EXPECT_EQ(dialog.windowTitle(), u("Selecione um diretório"));
}

TEST(PortugueseTextsRemoved, ButtonsAreEnglishAgain)
{
    ASSERT_TRUE(InstallPortugueseTexts());
    RemovePortugueseTexts();
    EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(), "Cancel");
}

} // namespace PortugueseWindowTextsTest_
