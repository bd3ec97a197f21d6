#include "core/TimerManager.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

#include "engine/scene/EngineLog.h"

namespace korvane {
namespace {

TimerManager::Clock& RealTimeSource() {
    static TimerManager::Clock clock;
    return clock;
}

// Counts changes of the clock, so that a manager measuring against the old one starts afresh.
unsigned g_clockSerial = 0;

}  // namespace

void TimerManager::SetRealTimeSource(Clock a_clock) {
    RealTimeSource() = std::move(a_clock);
    ++g_clockSerial;
}

double TimerManager::ReadClock() {
    if (const Clock& clock = RealTimeSource())
        return clock();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void TimerManager::_Initialize() {
    m_timerPool = std::make_unique<ObjectPool<GameTimer>>([](GameTimer& a_timer) { a_timer.Initialize(); },
                                                          [](GameTimer& a_timer) { a_timer.Clear(); });
    m_listGameTimer.clear();
    m_fTime = ReadClock();
    m_clockSerial = g_clockSerial;
    m_nCurrMaxGUID = 0;
}

void TimerManager::_Clear() {
    // Timers are not called again; one that a script still holds lives on, inert.
    for (const std::shared_ptr<GameTimer>& timer : m_listGameTimer)
        timer->DistroyTimer();
    m_listGameTimer.clear();
    m_timerPool.reset();
    m_nCurrMaxGUID = 0;
}

int TimerManager::CreateTimer(float a_delay, int a_count, GameTimer::ArriveCallBack a_callBack) {
    if (!(a_delay > 0) || !m_timerPool)
        return -1;
    std::shared_ptr<GameTimer> timer = m_timerPool->Get();
    timer->SetGameTimer(a_delay, a_count, std::move(a_callBack));
    // Ids run 1, 2, 3 ... and start again at 1 after the largest int.
    m_nCurrMaxGUID = m_nCurrMaxGUID == std::numeric_limits<int>::max() ? 1 : m_nCurrMaxGUID + 1;
    timer->SetId(m_nCurrMaxGUID);
    m_listGameTimer.push_back(std::move(timer));
    return m_nCurrMaxGUID;
}

GameTimer* TimerManager::Find(int a_nID) const {
    for (const std::shared_ptr<GameTimer>& timer : m_listGameTimer)
        if (timer->GetId() == a_nID)
            return timer.get();
    return nullptr;
}

std::shared_ptr<GameTimer> TimerManager::GetTimerFromId(int a_id) const {
    GameTimer* timer = Find(a_id);
    return timer ? timer->shared_from_this() : nullptr;
}

void TimerManager::DestroyTimer(int a_nID) {
    if (GameTimer* timer = Find(a_nID))
        timer->DistroyTimer();
}

void TimerManager::DestroyAllTimers() {
    for (const std::shared_ptr<GameTimer>& timer : m_listGameTimer)
        timer->DistroyTimer();
}

bool TimerManager::IsTimerValid(int a_nID) const {
    const GameTimer* timer = Find(a_nID);
    return timer && timer->GetStatus() != ETimerStatus::Distroy;
}

void TimerManager::AddTimerTime(int a_nID, float a_delay) {
    if (GameTimer* timer = Find(a_nID))
        timer->AddTime(a_delay);
}

void TimerManager::Tick(float) {
    // A tick from inside a callback would remove timers under the walk below and make it skip one.
    if (IsCleared() || m_bTicking)
        return;
    const std::shared_ptr<TimerManager> self = weak_from_this().lock();
    m_bTicking = true;
    struct Reset {
        bool& ticking;
        ~Reset() { ticking = false; }
    } reset{m_bTicking};
    const double now = ReadClock();
    if (m_clockSerial != g_clockSerial) {
        // Readings of two different clocks cannot be subtracted; this tick counts no time.
        m_clockSerial = g_clockSerial;
        m_fTime = now;
    }
    const float elapsed = static_cast<float>(std::max(0.0, now - m_fTime));
    m_fTime = now;

    // By index: a callback may append a timer, and that timer runs in this same tick.
    for (std::size_t i = 0; i < m_listGameTimer.size();) {
        const std::shared_ptr<GameTimer> timer = m_listGameTimer[i];
        switch (timer->GetStatus()) {
            case ETimerStatus::Runing:
                // A failing callback is logged here, so that the timers after it still run this tick.
                try {
                    timer->Tick(elapsed);
                } catch (const std::exception& a_error) {
                    EngineLog::Escaped("a timer's callback", a_error);
                } catch (...) {
                    EngineLog::Escaped("a timer's callback", std::runtime_error("unknown error"));
                }
                if (IsCleared())
                    return;  // a callback destroyed the manager
                ++i;
                break;
            case ETimerStatus::Distroy:
                timer->DistroyHandle();
                m_listGameTimer.erase(m_listGameTimer.begin() + static_cast<std::ptrdiff_t>(i));
                // One that a script still holds is left to it, so that its id and state stay its own.
                if (timer.use_count() == 1)
                    m_timerPool->Release(timer);
                break;
            case ETimerStatus::Pause:
                ++i;
                break;
        }
    }
}

}  // namespace korvane
