/*
 * Advances the scaled, unscaled and fixed clocks. BeginFrame banks the scaled delta, and
 * NextFixedStep spends the bank one physics step at a time until it returns false.
 */
#include "engine/scene/Time.h"

namespace korvane {

void Time::BeginFrame(double a_unscaledDelta) {
    // Written as a negated test so that NaN also becomes 0.
    if (!(a_unscaledDelta > 0))
        a_unscaledDelta = 0;
    ++m_frameCount;
    m_unscaledDeltaTime = a_unscaledDelta;
    m_unscaledTime += a_unscaledDelta;
    m_deltaTime = a_unscaledDelta * m_timeScale;
    m_time += m_deltaTime;
    m_fixedAccumulated += m_deltaTime;
}

float Time::GetRealtimeSinceStartup() const {
    if (!m_realStart)
        return static_cast<float>(m_unscaledTime);
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - *m_realStart).count();
}

void Time::FollowRealTime(bool a_real) {
    // The start is set back by the unscaled time so far, so switching over at 12 seconds goes on
    // from 12, not 0.
    if (!a_real)
        m_realStart.reset();
    else if (!m_realStart)
        m_realStart =
            std::chrono::steady_clock::now() - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(m_unscaledTime));
}

// With a step of 0.02 and 0.05 banked, two calls return true and the third leaves 0.01 for later
// frames.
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
