// The work of a wait on the thread pool, its errors and its closing step;
// the screens are the windows' library's (controls/ui/tests/TWaitScreenTest).
#include "controls/TWait.h"
#include "controls/DialogKit.h"

#include "KitTestUtil.h"

#include "platform/base/Exception.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

using kittest::pumpUntil;

namespace TWaitTest_ {

bool onGuiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

// Catches what the application's exception display is given.
struct ExceptionCatcher {
    ExceptionCatcher()
    {
        previous = DialogKit::SetExceptionDisplay([this](const Exception& e) {
            messages << e.Message();
            shownOnGuiThread = onGuiThread();
        });
    }
    ~ExceptionCatcher() { DialogKit::SetExceptionDisplay(previous); }
    QStringList messages;
    bool shownOnGuiThread = false;
    DialogKit::TExceptionDisplay previous;
};


TEST(TWait, WithoutScreenTheResultReachesTheClosingStep)
{
    std::atomic<bool> workOnGui{true};
    int result = 0;
    int seen = -1;
    bool finallyOnGui = false;
    bool done = false;
    TWait::Create(QStringLiteral("Calculando"))
        .SetShowScreen(false)
        .SetFinallyProcess([&] {
            finallyOnGui = onGuiThread();
            seen = result;
            done = true;
        })
        .Start([&] {
            workOnGui = onGuiThread();
            result = 6 * 7;
        });
    EXPECT_FALSE(done) << "Start returns before the work is over";
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_FALSE(workOnGui) << "the work runs on a pool thread";
    EXPECT_TRUE(finallyOnGui);
    EXPECT_EQ(seen, 42);
}

TEST(TWait, ErrorOfTheWorkIsShownAndTheClosingStepStillRuns)
{
    struct Case {
        const char* what;
        std::function<void()> work;
        QString message;
    };
    const std::vector<Case> cases = {
        {"platform error", [] { throw EDatabaseError(QStringLiteral("Falha na conexão")); },
            QStringLiteral("Falha na conexão")},
        {"other error", [] { throw std::runtime_error("disco cheio"); }, QStringLiteral("disco cheio")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExceptionCatcher errors;
        bool done = false;
        TWait::Create(QStringLiteral("Gravando"))
            .SetShowScreen(false)
            .SetFinallyProcess([&] { done = true; })
            .Start(c.work);
        ASSERT_TRUE(pumpUntil([&] { return done; }));
        EXPECT_EQ(errors.messages, QStringList{c.message});
        EXPECT_TRUE(errors.shownOnGuiThread);
    }
}

// Without a screen a modal wait still holds Start until the work and the
// closing step are over, as the screen's modal loop does.
TEST(TWait, WithoutAScreenTheModalWaitStillWaits)
{
    std::atomic<bool> workOnGui{true};
    bool finallyRan = false;
    TWait& wait = TWait::Create(QStringLiteral("Enviando arquivos"));
    EXPECT_EQ(wait.WaitForm(), nullptr);
    wait.SetMainProcess([&] {
            workOnGui = onGuiThread();
            wait.SetSubTitle(QStringLiteral("relação.pdf"));
            wait.ProgressBar().SetMax(4).Step(1).Step(2);
            EXPECT_EQ(wait.ProgressBar().GetPosition(), 3);
            EXPECT_EQ(wait.Content(), QStringLiteral("Enviando arquivos"));
        })
        .SetFinallyProcess([&] { finallyRan = true; })
        .Start();
    EXPECT_TRUE(finallyRan);
    EXPECT_FALSE(workOnGui);
}

} // namespace TWaitTest_
