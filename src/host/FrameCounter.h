#pragma once

#include "engine/scene/Component.h"

namespace korvane {

template <class T>
class Type;

/// The script framework's frame counter, on a scene object "GameStats" that outlives scene loads:
/// it counts frames and measures the frame rate on real time. With `debug` on it logs the rate
/// every second under the module "assets".
class FrameCounter final : public Component {
public:
    static constexpr const char* kTypeName = "FrameCounter";
    static constexpr const char* kObjectName = "GameStats";
    static void Describe(Type<FrameCounter>& a_type);

    /// The counter, made on a new "GameStats" object when there is none.
    static FrameCounter* Ensure();

    int GetFrameCount() const { return m_frames; }
    /// Frames a second over the last whole second; 0 before the first.
    float GetFps() const { return m_fps; }
    bool GetDebug() const { return m_debug; }
    void SetDebug(bool a_debug) { m_debug = a_debug; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline Handle<FrameCounter> ms_current;

    int m_frames = 0;
    int m_framesThisSecond = 0;
    float m_secondElapsed = 0;
    float m_fps = 0;
    bool m_debug = false;
};

}  // namespace korvane
