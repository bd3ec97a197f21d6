#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"

namespace korvane {

enum class ETimerStatus {
    Distroy = 0,  // finished or destroyed; removed at the next tick
    Runing = 1,
    Pause = 2,  // kept but not counted down
};

/// One repeating countdown of `TimerManager`. Timers are pooled; a script that keeps one after it
/// has ended holds a valid object that no longer fires.
class GameTimer : public std::enable_shared_from_this<GameTimer> {
public:
    using ArriveCallBack = Callback<void(int)>;

    virtual ~GameTimer() = default;

    /// Counts down by `a_fElapsed` seconds and fires once when the period has run out; the period
    /// then starts again in full, so a long frame fires at most once.
    virtual void Tick(float a_fElapsed);

    void Initialize();
    void Clear() {}
    void SetGameTimer(float a_delay, int a_count, ArriveCallBack a_callBack);
    /// Sets the time to the next firing; the period stays.
    void AddTime(float a_delay) { tempDelay = a_delay; }
    void DistroyTimer() { m_status = ETimerStatus::Distroy; }
    void DistroyHandle() { m_arriveCallBack = nullptr; }
    void _RemoveArriveHandle() { m_arriveCallBack = nullptr; }

    int GetId() const { return m_timerId; }
    void SetId(int a_id) { m_timerId = a_id; }
    int GetUserDataInt() const { return m_userDataInt; }
    void SetUserDataInt(int a_value) { m_userDataInt = a_value; }
    const std::string& GetUserDataString() const { return m_key; }
    void SetUserDataString(std::string a_value) { m_key = std::move(a_value); }
    void SetTimerKey(std::string a_str) { m_key = std::move(a_str); }
    float GetDelay() const { return m_delay; }
    const ArriveCallBack& GetArriveCallBack() const { return m_arriveCallBack; }
    int GetCurCount() const { return m_curCount; }
    int GetCount() const { return m_count; }
    ETimerStatus GetStatus() const { return m_status; }

    /// Seconds left to the next firing.
    float tempDelay = 0;

protected:
    void _OnArriveHandle();

private:
    int m_timerId = 0;
    int m_userDataInt = 0;
    std::string m_key;
    ETimerStatus m_status = ETimerStatus::Distroy;
    int m_curCount = 0;
    float m_delay = 0;
    int m_count = 0;
    ArriveCallBack m_arriveCallBack;
};

}  // namespace korvane
