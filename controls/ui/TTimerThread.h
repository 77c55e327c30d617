#pragma once
// The life of one timed notice on a thread of its own: fade in, hold, fade
// out, close. The thread only waits and counts; every change of the notice
// is queued to the GUI thread, where the notice lives. Stopping wakes a
// waiting thread, which then ends without another step.
#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

class TFrmTimer;

// How the notice threads wait; tests put a clock of their own in place.
class ITimerClock {
public:
    virtual ~ITimerClock() = default;
    // Waits `ms` milliseconds, or less when a stop is requested; false then.
    virtual bool Sleep(int ms, std::stop_token stop) = 0;
};

class TTimerThread {
public:
    static constexpr int FadeStep = 10;
    static constexpr int FadeTop = 200;
    static constexpr int StepMs = 50;

    TTimerThread(TFrmTimer* form, int formCount);
    ~TTimerThread(); // stops and waits for the thread
    TTimerThread(const TTimerThread&) = delete;
    TTimerThread& operator=(const TTimerThread&) = delete;

    void Start();
    void Stop();
    bool IsRunning() const { return FIsRunning; }
    int FormCount() const { return FFormCount; }

    // The clock of every notice thread made from now on (null: the real
    // one). Returns the previous one.
    static std::shared_ptr<ITimerClock> SetClock(std::shared_ptr<ITimerClock> clock);

private:
    void Execute(std::stop_token stop);
    // Queues a change of the notice on the GUI thread.
    void step(std::function<void(TFrmTimer&)> change);

    TFrmTimer* FForm;
    int FFormCount;
    std::atomic<bool> FIsRunning{false};
    std::shared_ptr<ITimerClock> m_clock;
    std::jthread m_thread;
};
