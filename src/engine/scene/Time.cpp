#include "engine/scene/Time.h"

namespace korvane {

void Time::BeginFrame(double a_unscaledDelta) {
    if (!(a_unscaledDelta > 0))
        a_unscaledDelta = 0;
    ++m_frameCount;
    m_unscaledDeltaTime = a_unscaledDelta;
    m_unscaledTime += a_unscaledDelta;
    m_deltaTime = a_unscaledDelta * m_timeScale;
    m_time += m_deltaTime;
    m_fixedAccumulated += m_deltaTime;
}

bool Time::NextFixedStep() {
    // A hair of slack, so that frames of exactly the fixed step never drift into skipping one.
    if (m_fixedAccumulated + 1e-9 < m_fixedDeltaTime) {
        m_inFixedStep = false;
        return false;
    }
    m_fixedAccumulated -= m_fixedDeltaTime;
    m_fixedTime += m_fixedDeltaTime;
    m_inFixedStep = true;
    return true;
}

}  // namespace korvane
