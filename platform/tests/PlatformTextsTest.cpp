#include "platform/testkit/Printers.h"
#include "platform/ui/PlatformTexts.h"

#include <QKeySequence>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace PlatformTextsTest_ {

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString native(QKeyCombination k)
{
    return QKeySequence(k).toString(QKeySequence::NativeText);
}

class PortugueseTexts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(InstallPortugueseTexts()) << "qtbase_pt_BR.qm not found"; }
    void TearDown() override { RemovePortugueseTexts(); }
};

TEST_F(PortugueseTexts, KeyNamesInShortcuts)
{
    struct Case {
        QKeyCombination key;
        const char* text;
    } cases[] = {
        {Qt::CTRL | Qt::Key_Space, "Ctrl+Espaço"}, {Qt::SHIFT | Qt::Key_End, "Shift+Fim"},
        {Qt::CTRL | Qt::Key_Home, "Ctrl+Início"},  {Qt::ALT | Qt::Key_Left, "Alt+Esquerda"},
        {Qt::CTRL | Qt::Key_Up, "Ctrl+Cima"},      {Qt::CTRL | Qt::Key_Right, "Ctrl+Direita"},
        {Qt::SHIFT | Qt::Key_Down, "Shift+Baixo"}, {Qt::CTRL | Qt::Key_Delete, "Ctrl+Del"},
        {Qt::CTRL | Qt::Key_PageUp, "Ctrl+PgUp"},  {Qt::CTRL | Qt::Key_F5, "Ctrl+F5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(native(c.key), u(c.text));
        // The Portuguese names are read back as well.
        EXPECT_EQ(QKeySequence::fromString(u(c.text), QKeySequence::NativeText), QKeySequence(c.key)) << c.text;
    }
}

TEST_F(PortugueseTexts, InstalledOnceAndRemovedWhole)
{
    EXPECT_TRUE(InstallPortugueseTexts());
    RemovePortugueseTexts();
    EXPECT_EQ(native(Qt::SHIFT | Qt::Key_End), "Shift+End");
}

TEST(PlatformTextTable, EachTextOnceAndFoundAsWritten)
{
    std::set<std::pair<std::string, std::string>> seen;
    for (const PlatformTextRow& row : PlatformTextRows()) {
        EXPECT_TRUE(seen.insert({row.context, row.source}).second) << row.context << " / " << row.source;
        const QString* found = FindPlatformText(row.context, row.source);
        ASSERT_NE(found, nullptr) << row.source;
        EXPECT_EQ(*found, u(row.portuguese));
    }
    EXPECT_EQ(FindPlatformText("MessageDlg", "Nothing"), nullptr);
    EXPECT_EQ(PlatformText("MessageDlg", "Nothing"), "Nothing");
    // The two "OK" of the platform differ: the message dialog's is "Ok".
    EXPECT_EQ(PlatformText("MessageDlg", "OK"), "Ok");
    EXPECT_EQ(PlatformText("QPlatformTheme", "OK"), "OK");
}

} // namespace PlatformTextsTest_
