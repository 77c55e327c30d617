#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"
#include "controls/ui/TDialogTimerInfo.h"
#include "controls/ui/TDialogTimerWarning.h"
#include "controls/ui/TDialogs.h"
#include "controls/ui/TFrmTimer.h"
#include "controls/ui/TTimerThread.h"

#include "KitTestUtil.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

namespace TFrmTimerTest_ {

// A clock whose waits end when the test lets them (Grant) or at once (Free).
class TestClock : public ITimerClock {
public:
    bool Sleep(int ms, std::stop_token stop) override
    {
        std::unique_lock lock(m_mutex);
        m_waits.push_back(ms);
        m_threads.push_back(std::this_thread::get_id());
        m_changed.notify_all();
        const bool woke = m_wake.wait(lock, stop, [&] { return m_free || m_permits > 0; });
        if (!woke)
            return false;
        if (!m_free)
            --m_permits;
        return true;
    }
    void Grant(int n)
    {
        std::lock_guard lock(m_mutex);
        m_permits += n;
        m_wake.notify_all();
    }
    void Free()
    {
        std::lock_guard lock(m_mutex);
        m_free = true;
        m_wake.notify_all();
    }
    std::vector<int> Waits()
    {
        std::lock_guard lock(m_mutex);
        return m_waits;
    }
    std::vector<std::thread::id> Threads()
    {
        std::lock_guard lock(m_mutex);
        return m_threads;
    }
    // Until the thread has asked for its n-th wait.
    bool AwaitWaits(size_t n)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_waits.size() >= n; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable_any m_changed;
    std::vector<int> m_waits;
    std::vector<std::thread::id> m_threads;
    int m_permits = 0;
    bool m_free = false;
};

using kittest::pumpUntil;

std::vector<TFrmTimer*> notices()
{
    std::vector<TFrmTimer*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TFrmTimer*>(w))
            out.push_back(t);
    return out;
}

class TimedNotices : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = TTimerThread::SetClock(clock);
        main.setGeometry(100, 50, 1000, 700);
        main.show();
        DialogKit::SetMainForm(&main);
    }
    void TearDown() override
    {
        clock->Free();
        for (TFrmTimer* t : notices())
            delete t;
        DialogKit::SetMainForm(nullptr);
        TTimerThread::SetClock(previous);
        EXPECT_EQ(TFrmTimer::TimerSlot(), 1) << "every slot is given back";
    }
    // The notice a call made.
    static TFrmTimer* made(const std::function<void()>& show)
    {
        const auto before = notices();
        show();
        for (TFrmTimer* t : notices())
            if (std::find(before.begin(), before.end(), t) == before.end())
                return t;
        return nullptr;
    }
    static TFrmTimer* showInfo(const QString& text)
    {
        return made([&] { TDialogs::TimerInfo(text); });
    }

    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    std::shared_ptr<ITimerClock> previous;
    QMainWindow main;
};


TEST_F(TimedNotices, FadesInHoldsFadesOutAndCloses)
{
    QPointer<TFrmTimer> notice = showInfo(QStringLiteral("Arquivo enviado com sucesso"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->GetMensagem(), QStringLiteral("Arquivo enviado com sucesso"));
    EXPECT_EQ(notice->AlphaBlendValue(), 0);
    EXPECT_EQ(notice->size(), QSize(400, 110));
    const QRect frame = main.frameGeometry();
    EXPECT_EQ(notice->pos(), QPoint(frame.x() + frame.width() - 400 - 12, frame.y() + 35));

    clock->Free();
    ASSERT_TRUE(pumpUntil([&] { return notice.isNull(); }));
    std::vector<int> expected(20, 50);
    expected.push_back(2 * 1000 + 500); // the first notice holds 2.5 s
    expected.insert(expected.end(), 20, 50);
    EXPECT_EQ(clock->Waits(), expected);
    for (std::thread::id id : clock->Threads())
        EXPECT_NE(id, std::this_thread::get_id()) << "the waiting is the notice thread's";
}

TEST_F(TimedNotices, StepsReachTheNoticeOnlyOnTheGuiThread)
{
    TFrmTimer* notice = showInfo(QStringLiteral("x"));
    ASSERT_TRUE(clock->AwaitWaits(1));
    clock->Grant(1);
    ASSERT_TRUE(clock->AwaitWaits(2)); // the first step is queued
    EXPECT_EQ(notice->AlphaBlendValue(), 0) << "nothing changed before the GUI thread ran the step";
    ASSERT_TRUE(pumpUntil([&] { return notice->AlphaBlendValue() == 10; }));
    clock->Grant(3);
    ASSERT_TRUE(clock->AwaitWaits(5));
    ASSERT_TRUE(pumpUntil([&] { return notice->AlphaBlendValue() == 40; }));
}

TEST_F(TimedNotices, SecondNoticeStandsBelowAndStaysLonger)
{
    TFrmTimer* first = showInfo(QStringLiteral("um"));
    TFrmTimer* second = showInfo(QStringLiteral("dois"));
    EXPECT_EQ(second->y() - first->y(), 115);
    EXPECT_EQ(first->x(), second->x());
    EXPECT_EQ(first->FormCount(), 2);
    EXPECT_EQ(second->FormCount(), 3);
    EXPECT_EQ(TFrmTimer::TimerSlot(), 3);
}

TEST_F(TimedNotices, ClickClosesAtOnceAndFreesTheSlot)
{
    QPointer<TFrmTimer> notice = showInfo(QStringLiteral("um"));
    const QPoint where = notice->pos();
    ASSERT_TRUE(clock->AwaitWaits(1));
    clock->Grant(2); // in the middle of the fade-in
    ASSERT_TRUE(clock->AwaitWaits(3));
    QTest::mouseClick(notice->lblMessagem, Qt::LeftButton); // the label passes the click on
    EXPECT_TRUE(notice->Hided());
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(TFrmTimer::TimerSlot(), 1);
    ASSERT_TRUE(pumpUntil([&] { return notice.isNull(); }));
    TFrmTimer* next = showInfo(QStringLiteral("dois"));
    EXPECT_EQ(next->pos(), where);
}

TEST_F(TimedNotices, DestroyingStopsTheSleepingThread)
{
    TFrmTimer* notice = showInfo(QStringLiteral("um"));
    ASSERT_TRUE(clock->AwaitWaits(1));
    delete notice; // the thread is asleep and must end without a step
    EXPECT_EQ(clock->Waits().size(), 1u);
    EXPECT_EQ(TFrmTimer::TimerSlot(), 1);
}

TEST_F(TimedNotices, WarningDiffersOnlyInColour)
{
    TFrmTimer* info = showInfo(QStringLiteral("a"));
    TFrmTimer* warning = made([] { TDialogs::TimerWarning(QStringLiteral("b")); });
    ASSERT_TRUE(info && warning);
    EXPECT_EQ(info->Color(), QColor(Qt::black));
    EXPECT_EQ(warning->Color(), QColor(248, 148, 6));
    EXPECT_EQ(warning->GetMensagem(), QStringLiteral("b"));
    EXPECT_EQ(info->size(), warning->size());
    EXPECT_EQ(info->lblMessagem->palette().color(QPalette::WindowText),
              warning->lblMessagem->palette().color(QPalette::WindowText));
}

TEST_F(TimedNotices, ShowFromAnotherThreadMakesTheNoticeOnTheGuiThread)
{
    std::thread worker([] { TDialogTimerInfo::New()->Show(QStringLiteral("de outra thread")); });
    ASSERT_TRUE(pumpUntil([] { return !notices().empty(); }));
    worker.join();
    EXPECT_EQ(notices().front()->thread(), QCoreApplication::instance()->thread());
}

} // namespace TFrmTimerTest_
