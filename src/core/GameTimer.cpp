#include "core/GameTimer.h"

namespace korvane {

void GameTimer::Initialize() {
    m_timerId = 0;
    m_status = ETimerStatus::Distroy;
    m_curCount = 0;
    m_delay = 0;
    m_count = 0;
}

void GameTimer::SetGameTimer(float a_delay, int a_count, ArriveCallBack a_callBack) {
    m_arriveCallBack = std::move(a_callBack);
    tempDelay = a_delay;
    m_status = ETimerStatus::Runing;
    m_curCount = 0;
    m_delay = a_delay;
    m_count = a_count;
}

void GameTimer::Tick(float a_fElapsed) {
    tempDelay -= a_fElapsed;
    if (tempDelay <= 0) {
        tempDelay = m_delay;
        _OnArriveHandle();
    }
}

void GameTimer::_OnArriveHandle() {
    ++m_curCount;
    // Read after the callback, which may set the timer anew; and read even when it fails, so that
    // a failing timer still ends on its count instead of firing again each period.
    const auto endOnCount = [this] {
        if (m_count >= 1 && m_curCount >= m_count)
            m_status = ETimerStatus::Distroy;
    };
    // A copy, so that the callback may drop or replace this timer's callback while it runs.
    if (const ArriveCallBack callBack = m_arriveCallBack) {
        try {
            callBack(m_curCount);
        } catch (...) {
            endOnCount();
            throw;
        }
    }
    endOnCount();
}

}  // namespace korvane
