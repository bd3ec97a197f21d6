#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "core/GameTimer.h"
#include "core/IUpdate.h"
#include "core/ObjectPool.h"
#include "core/Singleton.h"

namespace korvane {

/// Repeating countdown timers on real time, so pausing the game does not slow them. A timer is
/// addressed by a positive id; a finished or destroyed one is removed at the next tick.
/// Callbacks may create and destroy timers, their own included, or destroy the manager. A callback
/// that fails is logged and the tick goes on; a counted timer still ends on its count.
class TimerManager final : public Singleton<TimerManager>, public IUpdate {
public:
    /// Seconds of real time since some fixed moment.
    using Clock = Callback<double()>;

    /// The clock every manager reads; null returns to the process's steady clock. The host sets
    /// the engine's unscaled clock here, so that a stepped run steps the timers too. The first
    /// tick after a change counts no time.
    static void SetRealTimeSource(Clock a_clock);

    /// Returns the timer's id, or -1 unless `a_delay` is positive. A `a_count` below 1 never ends.
    int CreateTimer(float a_delay, int a_count, GameTimer::ArriveCallBack a_callBack);
    /// The listed timer with that id, a finished one included until the next tick removes it.
    std::shared_ptr<GameTimer> GetTimerFromId(int a_id) const;
    /// Unknown ids are ignored.
    void DestroyTimer(int a_nID);
    void DestroyAllTimers();
    /// True while the timer is listed and has not finished; a paused timer is valid.
    bool IsTimerValid(int a_nID) const;
    /// Sets the time to the timer's next firing to `a_delay` seconds; the period stays.
    void AddTimerTime(int a_nID, float a_delay);

    /// Advances every timer by the real time since the previous tick; the argument is not used.
    /// A tick called from a callback does nothing.
    void Tick(float a_fElapsed) override;

protected:
    void _Initialize() override;
    void _Clear() override;

private:
    static double ReadClock();
    GameTimer* Find(int a_nID) const;

    std::unique_ptr<ObjectPool<GameTimer>> m_timerPool;
    std::vector<std::shared_ptr<GameTimer>> m_listGameTimer;
    // Kept in double: a float reading of hours of real time would lose whole milliseconds.
    double m_fTime = 0;
    unsigned m_clockSerial = 0;
    int m_nCurrMaxGUID = 0;
    bool m_bTicking = false;
};

}  // namespace korvane
