#include "controls/ui/TTimerThread.h"

#include "controls/ui/TFrmTimer.h"

#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace TTimerThread_ {

class SteadyClock : public ITimerClock {
public:
    bool Sleep(int ms, std::stop_token stop) override
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait_for(lock, stop, std::chrono::milliseconds(ms), [] { return false; });
        return !stop.stop_requested();
    }

private:
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
};

std::mutex g_clockMutex;
std::shared_ptr<ITimerClock> g_clock;

std::shared_ptr<ITimerClock> currentClock()
{
    std::lock_guard lock(g_clockMutex);
    if (!g_clock)
        g_clock = std::make_shared<SteadyClock>();
    return g_clock;
}

} // namespace TTimerThread_

std::shared_ptr<ITimerClock> TTimerThread::SetClock(std::shared_ptr<ITimerClock> clock)
{
    std::lock_guard lock(TTimerThread_::g_clockMutex);
    std::shared_ptr<ITimerClock> previous = std::move(TTimerThread_::g_clock);
    TTimerThread_::g_clock = std::move(clock);
    return previous;
}

TTimerThread::TTimerThread(TFrmTimer* form, int formCount)
    : FForm(form), FFormCount(formCount), m_clock(TTimerThread_::currentClock())
{
}

TTimerThread::~TTimerThread()
{
    Stop();
    if (m_thread.joinable())
        m_thread.join();
}

void TTimerThread::Start()
{
    if (!m_thread.joinable())
        m_thread = std::jthread([this](std::stop_token stop) { Execute(stop); });
}

void TTimerThread::Stop()
{
    m_thread.request_stop();
}

void TTimerThread::step(std::function<void(TFrmTimer&)> change)
{
    // The notice is the receiver: a change still queued when the notice goes
    // is dropped with it, and the notice waits for this thread before it goes.
    TFrmTimer* form = FForm;
    QMetaObject::invokeMethod(
        form, [form, change = std::move(change)] { change(*form); }, Qt::QueuedConnection);
}

void TTimerThread::Execute(std::stop_token stop)
{
    FIsRunning = true;
    int alpha = 0;
    bool alive = true;
    while (alive && alpha < FadeTop) {
        alive = m_clock->Sleep(StepMs, stop);
        if (!alive)
            break;
        alpha += FadeStep;
        step([alpha](TFrmTimer& f) { f.FadeTo(alpha, true); });
    }
    if (alive)
        alive = m_clock->Sleep(FFormCount * 1000 + 500, stop);
    while (alive && alpha != 0) {
        alive = m_clock->Sleep(StepMs, stop);
        if (!alive)
            break;
        alpha -= FadeStep;
        step([alpha](TFrmTimer& f) { f.FadeTo(alpha, false); });
    }
    if (alive)
        step([](TFrmTimer& f) { f.close(); });
    FIsRunning = false;
}
