#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace korvane {

/// The engine's clocks, in seconds. Scaled time follows `timeScale`; unscaled time does not. The
/// world steps them once a frame, by a fixed amount or by the real time that passed.
class Time {
public:
    /// During physics steps this reads the fixed step.
    float GetDeltaTime() const { return static_cast<float>(m_inFixedStep ? m_fixedDeltaTime : m_deltaTime); }
    float GetUnscaledDeltaTime() const { return static_cast<float>(m_unscaledDeltaTime); }
    /// During physics steps this reads the time of the step.
    float GetTime() const { return static_cast<float>(m_inFixedStep ? m_fixedTime : m_time); }
    float GetUnscaledTime() const { return static_cast<float>(m_unscaledTime); }
    float GetFixedTime() const { return static_cast<float>(m_fixedTime); }
    float GetTimeScale() const { return static_cast<float>(m_timeScale); }
    /// Negative scales are taken as 0.
    void SetTimeScale(float a_scale) { m_timeScale = a_scale > 0 ? a_scale : 0; }
    float GetFixedDeltaTime() const { return static_cast<float>(m_fixedDeltaTime); }
    /// Ignored unless positive.
    void SetFixedDeltaTime(float a_seconds) {
        if (a_seconds > 0)
            m_fixedDeltaTime = a_seconds;
    }
    /// 1 during the first frame.
    int GetFrameCount() const { return m_frameCount; }
    bool InFixedStep() const { return m_inFixedStep; }
    /// Seconds since the clocks started: the wall clock when frames follow real time, and the
    /// unscaled clock when they are stepped by a fixed amount, so that stepped runs repeat exactly.
    float GetRealtimeSinceStartup() const;
    void FollowRealTime(bool a_real);

    /// Moves the clocks into a new frame that took `a_unscaledDelta` seconds.
    void BeginFrame(double a_unscaledDelta);
    /// The next physics step, if the accumulated time holds one; moves the fixed clock on.
    bool NextFixedStep();
    void EndFixedSteps() { m_inFixedStep = false; }

    double GetPreciseTime() const { return m_time; }
    double GetPreciseUnscaledTime() const { return m_unscaledTime; }

private:
    double m_deltaTime = 0;
    double m_unscaledDeltaTime = 0;
    double m_time = 0;
    double m_unscaledTime = 0;
    double m_timeScale = 1;
    double m_fixedDeltaTime = 0.02;
    double m_fixedTime = 0;
    double m_fixedAccumulated = 0;
    int m_frameCount = 0;
    bool m_inFixedStep = false;
    std::optional<std::chrono::steady_clock::time_point> m_realStart = std::chrono::steady_clock::now();
};

}  // namespace korvane
