/*
 * Runs TWait against the real TTelaEspera screen and checks what the user would see while work
 * goes on in the background, then checks TProgressBarDefault alone over a TEvGauge. The fixture
 * installs the screen factory before each wait test and removes it afterwards, so the waits of
 * these tests build real TFrmWait windows. Tests over a panel hold the work in a loop until a flag
 * is released, which gives them time to inspect the screen, and then pump events until the finally
 * step has run. The modal test needs no pumping, since its Start returns only when the wait is
 * over.
 */
#include "controls/TWait.h"
#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"
#include "controls/ui/TEvGauge.h"
#include "controls/ui/TFrmWait.h"
#include "controls/ui/TProgressBarDefault.h"
#include "controls/ui/TTelaEspera.h"

#include "KitTestUtil.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <gtest/gtest.h>

using kittest::pumpUntil;

namespace TWaitScreenTest_ {

// The windows' library's screens, as the program has them.
class TWaitScreen : public ::testing::Test {
protected:
    // The factory is global to TWait, so TearDown must empty it again or later tests in the same
    // program would get real windows.
    void SetUp() override { TWait::DefineFabricaTela([] { return std::make_unique<TTelaEspera>(); }); }
    void TearDown() override { TWait::DefineFabricaTela({}); }

    // The cast is unchecked: it holds only because SetUp made TTelaEspera the screen, and only
    // while the wait still has one.
    static TFrmWait* form(TWait& wait) { return static_cast<TTelaEspera*>(wait.WaitForm())->Form(); }
    // A wait over `panel` whose work runs until `release`; `done` once it is over.
    static TWait& Bloqueia(QWidget& panel, const QString& titulo, std::atomic<bool>& release, bool& done)
    {
        // The worker and the finally step keep references to `release` and `done`, so a test has
        // to set the first and pump until the second before either variable goes out of scope.
        TWait& wait = TWait::Create(titulo);
        wait.SetBlockControl(&panel).SetFinallyProcess([&done] { done = true; }).Start([&release] {
            while (!release)
                std::this_thread::yield();
        });
        return wait;
    }
};

TEST_F(TWaitScreen, WithoutScreenNoneIsShown)
{
    bool done = false;
    TWait::Create(QStringLiteral("Calculando"))
        .SetShowScreen(false)
        .SetFinallyProcess([&] { done = true; })
        .Start([] {});
    // Looked at before any events are pumped, so even a screen due to close at the finally step
    // would be caught. Other top-level windows fail the cast and pass.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TFrmWait*>(w) && w->isVisible());
    ASSERT_TRUE(pumpUntil([&] { return done; }));
}

TEST_F(TWaitScreen, ModalScreenIsUpWhileTheWorkRuns)
{
    QMainWindow main;
    main.setGeometry(0, 0, 800, 600);
    main.show();
    DialogKit::SetMainForm(&main);
    bool modalScreen = false;
    QString subtitle;
    int position = -1;
    bool barShown = false;
    bool finallyRan = false;
    TWait& wait = TWait::Create(QStringLiteral("Enviando arquivos"));
    wait.SetMainProcess([&] {
            // From the pool thread, through the TWait.
            wait.SetSubTitle(QStringLiteral("relação.pdf"));
            // The two steps add up: 1 + 2 gives the position 3 expected below, within the maximum
            // of 4.
            wait.ProgressBar().SetMax(4).Step(1).Step(2);
            position = wait.ProgressBar().GetPosition();
            // Widgets may only be touched in the GUI thread, so the worker has them read there.
            // The findings are copied out because the screen is gone by the time they are
            // compared.
            TWait::Synchronize([&] {
                auto* screen = qobject_cast<TFrmWait*>(QApplication::activeModalWidget());
                modalScreen = screen != nullptr;
                if (screen) {
                    subtitle = screen->lblSubTitle->text();
                    barShown = screen->pbWait->isVisible();
                }
            });
        })
        .SetFinallyProcess([&] { finallyRan = true; })
        .Start();
    // The modal screen is over when Start returns.
    EXPECT_TRUE(finallyRan);
    EXPECT_TRUE(modalScreen);
    EXPECT_EQ(subtitle, QStringLiteral("relação.pdf"));
    EXPECT_EQ(position, 3);
    EXPECT_TRUE(barShown) << "a step shows the bar";
    // No event loop runs here, so a form waiting for deleteLater would still be listed. Delivering
    // the deferred deletes by hand lets the loop check that nothing is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFrmWait*>(w), nullptr);
    // `main` lives on this stack, so DialogKit must let go of it before the test returns.
    DialogKit::SetMainForm(nullptr);
}

TEST_F(TWaitScreen, OverAPanelTheRestStaysUsable)
{
    QWidget window;
    auto* panel = new QFrame(&window);
    panel->setGeometry(0, 0, 600, 400);
    auto* inside = new QLineEdit(panel);
    auto* outside = new QLineEdit(&window);
    outside->move(0, 420);
    window.resize(640, 480);
    window.show();

    std::atomic<bool> release{false};
    bool done = false;
    TWait& wait = Bloqueia(*panel, QStringLiteral("Compactando"), release, done);
    // QPointer turns null when the form is destroyed, which is how the end of the test sees that
    // the wait deleted it.
    QPointer<TFrmWait> screen = form(wait);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->parentWidget(), panel);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->geometry().center(), panel->rect().center());
    EXPECT_FALSE(inside->isEnabled());
    EXPECT_TRUE(outside->isEnabled());
    EXPECT_FALSE(screen->lblSubTitle->isVisible()) << "no subtitle, no room for one";

    panel->resize(300, 200);
    // The form measures 400 by 110, so in a 300 by 200 panel it belongs at (-50, 45): wider than
    // the panel, it hangs over equally on both sides instead of stopping at 0.
    EXPECT_EQ(screen->pos(), QPoint((300 - 400) / 2, (200 - 110) / 2));

    release = true;
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(inside->isEnabled());
}

TEST_F(TWaitScreen, SetWidthKeepsTheCentre)
{
    QWidget panel;
    panel.resize(800, 400);
    panel.show();
    std::atomic<bool> release{false};
    bool done = false;
    TWait& wait = Bloqueia(panel, QStringLiteral("x"), release, done);
    TFrmWait* screen = form(wait);
    // Both widths set below are even, so halving them loses nothing and the centre can be compared
    // exactly.
    const int centre = screen->x() + screen->width() / 2;
    wait.SetWidth(300);
    EXPECT_EQ(screen->width(), 300);
    EXPECT_EQ(screen->x() + screen->width() / 2, centre);
    wait.SetWidth(500);
    EXPECT_EQ(screen->x() + screen->width() / 2, centre);
    release = true;
    ASSERT_TRUE(pumpUntil([&] { return done; }));
}

// With the shared thread pool down to one thread, as on a machine of one
// CPU, a wait whose work blocks still lets the blocked panel paint: the
// painter's large fills use that pool too.
TEST_F(TWaitScreen, OnOneThreadThePanelStillPaints)
{
    QThreadPool* compartilhado = QThreadPool::globalInstance();
    // The pool belongs to the whole process, so its limit is kept here and put back at the end for
    // the tests that follow.
    const int antes = compartilhado->maxThreadCount();
    compartilhado->setMaxThreadCount(1);
    QWidget panel;
    panel.resize(1366, 768);
    panel.show();
    std::atomic<bool> release{false};
    bool done = false;
    Bloqueia(panel, QStringLiteral("x"), release, done);
    // repaint paints before it returns, while the work is still held. If the fill had to wait for
    // a pool thread taken by that work, the test would hang here, as `release` is set only
    // afterwards.
    panel.repaint();
    release = true;
    // EXPECT and not ASSERT, so that the pool's limit is restored even when the wait times out.
    EXPECT_TRUE(pumpUntil([&] { return done; }));
    compartilhado->setMaxThreadCount(antes);
}

TEST(TProgressBarDefault, StepShowsAHiddenBar)
{
    TEvGauge gauge;
    gauge.setProgress(30);
    gauge.hide();
    TProgressBarDefault bar(&gauge);
    // The gauge's earlier 30 does not carry over: the bar counts from 0, so Step(5) leads to 5 and
    // not 35.
    EXPECT_EQ(bar.GetPosition(), 0);
    bar.Step(5);
    EXPECT_FALSE(gauge.isHidden());
    EXPECT_EQ(gauge.Progress(), 5);
    // Unlike Step, setting the position or the maximum leaves a hidden bar hidden.
    bar.Hide().SetPosition(60).SetMax(80);
    EXPECT_TRUE(gauge.isHidden());
    EXPECT_EQ(bar.GetMax(), 80);
    EXPECT_EQ(bar.GetPosition(), 60);
}

} // namespace TWaitScreenTest_
