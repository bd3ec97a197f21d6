#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/InputScript.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector2.h"

namespace korvane {

class Graphics;
class Platform;
class Updater;

/// Plays recorded input one step a frame. `wait` holds it for frames; `tap` holds it until a button with
/// that label shows and stands still, then presses it with a finger through the platform, as a real one
/// would, or presses the update flow's prompt button of that text; `shot` saves the frame's picture.
/// A `tap` that finds nothing for a while of real time fails the play, so that a recording that went
/// astray ends the run instead of waiting for ever.
class InputPlayer final {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    enum class EState { Playing, Quit, Failed };

    InputPlayer(InputScript a_script, Platform& a_platform, Graphics& a_graphics);

    /// The update flow whose prompts a tap looks at first; none when null.
    void SetUpdater(Handle<Updater> a_updater) { m_updater = a_updater; }
    /// Seconds of real time that a `tap` waits for its button.
    void SetTapTimeout(double a_fSeconds) { m_tapTimeout = a_fSeconds; }
    /// Where real time comes from: the steady clock unless a test steps one of its own.
    void SetClock(Clock a_clock) { m_clock = std::move(a_clock); }

    /// Plays what is due this frame: `Quit` once a `quit` step has run, `Failed` once a tap gave up.
    EState Step();
    /// Why the play failed: the step, its label and the labels that could be tapped then.
    const std::string& GetFailure() const { return m_failure; }

private:
    bool Tap(const std::string& a_label);
    std::string DescribeMissingTap(const InputStep& a_step) const;
    void Shoot(const std::string& a_file);

    InputScript m_script;
    Platform& m_platform;
    Graphics& m_graphics;
    Handle<Updater> m_updater;
    double m_tapTimeout = 60;
    Clock m_clock = [] { return std::chrono::steady_clock::now(); };
    std::size_t m_next = 0;
    int m_waited = 0;
    // When the current tap began to wait, and where its button was last seen.
    std::optional<std::chrono::steady_clock::time_point> m_tapSince;
    std::optional<Vector2> m_lastPoint;
    std::string m_failure;
};

}  // namespace korvane
