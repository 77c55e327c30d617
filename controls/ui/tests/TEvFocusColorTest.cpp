#include "controls/ui/TEvFocusColor.h"
#include "controls/ui/TEvGauge.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace TEvFocusColorTest_ {

QColor baseOf(const QWidget* w)
{
    return w->palette().color(QPalette::Active, QPalette::Base);
}

// A small window with an edit, a button, a memo, a tree and a gauge.
struct Form {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Gravar"), &window);
    QPlainTextEdit* memo = new QPlainTextEdit(&window);
    QTreeWidget* tree = new QTreeWidget(&window);

    Form()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{edit, button, memo, tree})
            layout->addWidget(w);
        button->setFocusPolicy(Qt::StrongFocus);
        window.show();
        QApplication::setActiveWindow(&window);
        button->setFocus(); // no input holds the focus at first
    }
};


TEST(TEvFocusColor, TabbingMovesTheHighlight)
{
    Form f;
    const QColor own = baseOf(f.edit);
    TEvFocusColor focus;
    focus.setColor(clMoneyGreen);

    f.edit->setFocus();
    EXPECT_EQ(baseOf(f.edit), clMoneyGreen);
    EXPECT_EQ(TEvFocusColor::HighlightedControl(), f.edit);

    QTest::keyClick(f.edit, Qt::Key_Tab);
    ASSERT_TRUE(f.button->hasFocus());
    EXPECT_EQ(baseOf(f.edit), own);
    EXPECT_FALSE(f.edit->testAttribute(Qt::WA_SetPalette)) << "the edit inherits its palette again";
    EXPECT_EQ(TEvFocusColor::HighlightedControl(), nullptr);

    QTest::keyClick(f.button, Qt::Key_Tab);
    ASSERT_TRUE(f.memo->hasFocus());
    EXPECT_EQ(baseOf(f.memo), clMoneyGreen);
}

TEST(TEvFocusColor, FontIsGivenAndTakenBack)
{
    Form f;
    QFont own = f.edit->font();
    TEvFocusColor focus;
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    tahoma.setBold(true);
    focus.setFont(tahoma);
    f.edit->setFocus();
    EXPECT_TRUE(f.edit->font().bold());
    f.memo->setFocus();
    EXPECT_EQ(f.edit->font(), own);
}

TEST(TEvFocusColor, ControlsLeftAlone)
{
    struct Case {
        const char* what;
        std::function<void(TEvFocusColor&, Form&)> setUp;
        bool highlighted;
    };
    const std::vector<Case> cases = {
        {"tag equal to the skip tag", [](TEvFocusColor& c, Form& f) {
             c.setSkipTag(7);
             f.edit->setProperty("tag", 7);
         }, false},
        {"another tag", [](TEvFocusColor& c, Form& f) {
             c.setSkipTag(7);
             f.edit->setProperty("tag", 3);
         }, true},
        {"the event clears Change", [](TEvFocusColor& c, Form&) {
             c.OnChangeControl = [](TEvFocusColor&, QWidget*, bool& change) { change = false; };
         }, false},
        {"neither colour nor font", [](TEvFocusColor& c, Form&) {
             c.setChangeColor(false);
             c.setChangeFont(false);
         }, false},
        {"edits not among the kinds", [](TEvFocusColor& c, Form&) { c.setControls({fcMemo}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f;
        TEvFocusColor focus;
        focus.setColor(clMoneyGreen);
        c.setUp(focus, f);
        f.edit->setFocus();
        EXPECT_EQ(baseOf(f.edit) == clMoneyGreen, c.highlighted);
    }
}

TEST(TEvFocusColor, EventSeesTheControl)
{
    Form f;
    TEvFocusColor focus;
    QWidget* seen = nullptr;
    focus.OnChangeControl = [&](TEvFocusColor& sender, QWidget* control, bool&) {
        EXPECT_EQ(&sender, &focus);
        seen = control;
    };
    f.memo->setFocus();
    EXPECT_EQ(seen, f.memo);
}

TEST(TEvFocusColor, TreeViewsAndOtherClassesOnlyWhenAsked)
{
    Form f;
    TEvFocusColor focus;
    focus.setColor(clMoneyGreen);
    f.tree->setFocus();
    EXPECT_NE(baseOf(f.tree), clMoneyGreen);
    f.edit->setFocus();
    focus.setControls(focus.Controls() << fcTreeView);
    f.tree->setFocus();
    EXPECT_EQ(baseOf(f.tree), clMoneyGreen);

    f.button->setFocus();
    EXPECT_EQ(TEvFocusColor::HighlightedControl(), nullptr);
    focus.setSpecialControls({QStringLiteral("QPushButton")}); // re-runs for the focused control
    EXPECT_EQ(baseOf(f.button), clMoneyGreen);
}

TEST(TEvFocusColor, FreedControlIsForgotten)
{
    Form f;
    TEvFocusColor focus;
    f.edit->setFocus();
    delete f.edit;
    EXPECT_EQ(TEvFocusColor::HighlightedControl(), nullptr);
    f.memo->setFocus();
    EXPECT_EQ(baseOf(f.memo), clInfoBk);
}

TEST(TEvFocusColor, NewestInstanceListens)
{
    Form f;
    TEvFocusColor first;
    first.setColor(Qt::red);
    TEvFocusColor second;
    second.setColor(clMoneyGreen);
    f.edit->setFocus();
    EXPECT_EQ(baseOf(f.edit), clMoneyGreen);
}

// The small form of the focus colour and the gauges, drawn. With
// GAVRO_SCREENSHOTS set to a folder the picture is saved there.
TEST(TEvFocusColor, FormIsDrawn)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Cor de foco e medidor"));
    auto* layout = new QVBoxLayout(&window);
    auto* focused = new QLineEdit(QStringLiteral("Campo com foco: ação"), &window);
    auto* plain = new QLineEdit(QStringLiteral("Campo sem foco"), &window);
    auto* disabled = new QLineEdit(QStringLiteral("Campo desabilitado"), &window);
    disabled->setEnabled(false);
    QPalette grey = disabled->palette();
    grey.setColor(QPalette::Disabled, QPalette::Base, QColor(0xE8, 0xE8, 0xE8));
    disabled->setPalette(grey);
    auto* boxes = new TEvGauge(&window);
    boxes->setProgress(50);
    boxes->setShowPercent(true);
    auto* bar = new TEvGauge(&window);
    bar->setAutoSize(false);
    bar->setGaugeStyle(gsBar);
    bar->setBevelStyle(bvNone);
    bar->setMargin(0);
    bar->setBoxColor(QColor(128, 255, 0));
    bar->setColor(Qt::black);
    bar->setFixedHeight(4);
    bar->setProgress(70);
    for (QWidget* w : std::initializer_list<QWidget*>{focused, plain, disabled, boxes, bar})
        layout->addWidget(w);
    window.resize(320, 160);
    // As in the program, the highlighter is there before the window shows.
    TEvFocusColor focus;
    focus.setColor(clMoneyGreen);
    window.show();
    QApplication::setActiveWindow(&window);
    plain->setFocus();
    focused->setFocus();
    QCoreApplication::processEvents();

    const QImage shot = window.grab().toImage();
    const QString folder = qEnvironmentVariable("GAVRO_SCREENSHOTS");
    if (!folder.isEmpty())
        shot.save(QDir(folder).filePath(QStringLiteral("focus-and-gauge.png")));

    auto pixelAt = [&](QWidget* w, QPoint p) { return shot.pixelColor(w->mapTo(&window, p)); };
    EXPECT_EQ(pixelAt(focused, QPoint(focused->width() - 6, focused->height() / 2)), clMoneyGreen);
    EXPECT_NE(pixelAt(plain, QPoint(plain->width() - 6, plain->height() / 2)), clMoneyGreen);
    EXPECT_EQ(pixelAt(disabled, QPoint(disabled->width() - 6, disabled->height() / 2)), QColor(0xE8, 0xE8, 0xE8));
    EXPECT_EQ(pixelAt(boxes, QPoint(3, boxes->height() / 2)), QColor(0, 0, 128));
    EXPECT_EQ(pixelAt(bar, QPoint(2, 2)), QColor(128, 255, 0));
    EXPECT_EQ(pixelAt(bar, QPoint(bar->width() - 2, 2)), QColor(Qt::black));
}

} // namespace TEvFocusColorTest_
