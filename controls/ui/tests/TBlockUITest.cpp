#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"
#include "controls/ui/TBlockUI.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <gtest/gtest.h>

namespace TBlockUITest_ {

int tagOf(const QWidget* w)
{
    return w->property("tag").toInt();
}

// A panel holding inputs, a label and an inner panel with an input.
struct Panel {
    QWidget window;
    QFrame* panel = new QFrame(&window);
    QLineEdit* edit = new QLineEdit(panel);
    QLineEdit* tagged = new QLineEdit(panel);
    QCheckBox* disabled = new QCheckBox(panel);
    QLabel* label = new QLabel(QStringLiteral("Nome"), panel);
    QFrame* inner = new QFrame(panel);
    QLineEdit* innerEdit = new QLineEdit(inner);
    QLineEdit* outside = new QLineEdit(&window);

    Panel()
    {
        panel->setGeometry(20, 30, 300, 200);
        tagged->setProperty("tag", 5);
        disabled->setEnabled(false);
        outside->move(0, 250);
        window.resize(400, 300);
        window.show();
    }
};


TEST(TBlockUI, DisablesTheInputsOfTheControlAndGivesThemBack)
{
    Panel p;
    {
        IBlockUIRef block = TBlockUI::New(p.panel);
        EXPECT_FALSE(p.edit->isEnabled());
        EXPECT_EQ(tagOf(p.edit), TBlockUI::BlockedTag);
        EXPECT_FALSE(p.innerEdit->isEnabled());
        EXPECT_TRUE(p.outside->isEnabled());
        EXPECT_TRUE(p.tagged->isEnabled()) << "a tagged input is not the overlay's";
        EXPECT_TRUE(p.label->isEnabled());
        EXPECT_TRUE(p.inner->isEnabled()) << "panels never change";
    }
    struct Expect {
        const char* what;
        QWidget* w;
        bool enabled;
        int tag;
    };
    for (const Expect& e : {Expect{"edit", p.edit, true, 0}, Expect{"tagged", p.tagged, true, 5},
                            Expect{"disabled", p.disabled, false, 0}, Expect{"inner edit", p.innerEdit, true, 0}}) {
        SCOPED_TRACE(e.what);
        EXPECT_EQ(e.w->isEnabled(), e.enabled);
        EXPECT_EQ(tagOf(e.w), e.tag);
    }
}

TEST(TBlockUI, OverlayCoversTheControlAndFollowsItsSize)
{
    Panel p;
    auto block = std::make_shared<TBlockUI>(p.panel);
    QWidget* overlay = block->LockedForm();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parentWidget(), p.panel);
    EXPECT_EQ(overlay->geometry(), p.panel->rect());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_FALSE(overlay->isEnabled());

    p.panel->resize(350, 120);
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 350, 120));

    block->Unblock();
    EXPECT_EQ(block->LockedForm(), nullptr);
    p.panel->resize(200, 100); // nothing follows any more
    EXPECT_TRUE(p.edit->isEnabled());
}

TEST(TBlockUI, BlockTwiceMakesOneOverlay)
{
    Panel p;
    TBlockUI block(p.panel);
    QWidget* first = block.LockedForm();
    block.Block();
    EXPECT_EQ(block.LockedForm(), first);
}

TEST(TBlockUI, MainWindowGetsAWindowOfItsOwn)
{
    QMainWindow main;
    auto* edit = new QLineEdit(&main);
    main.setCentralWidget(edit);
    main.setGeometry(100, 100, 500, 300);
    main.show();
    DialogKit::SetMainForm(&main);
    {
        TBlockUI block;
        QWidget* overlay = block.LockedForm();
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->isWindow());
        EXPECT_EQ(overlay->geometry(), main.frameGeometry());
        EXPECT_NEAR(overlay->windowOpacity(), 110 / 255.0, 0.01);
        EXPECT_TRUE(edit->isEnabled());
    }
    DialogKit::SetMainForm(nullptr);
}

TEST(TBlockUI, NoControlAndNoMainWindowBlocksNothing)
{
    TBlockUI block;
    EXPECT_EQ(block.LockedForm(), nullptr);
}

} // namespace TBlockUITest_
