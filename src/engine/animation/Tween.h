#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "engine/animation/Ease.h"

namespace korvane {

class Tweens;

/// How a tween with loops runs each pass after the first: from the start again, back and forth, or
/// on from where the last pass ended.
enum class ELoopType { Restart, Yoyo, Incremental };

/// A handle to one pooled tween. It is a small value: copy it freely. Once the tween has ended or
/// was killed, the handle reads inactive and its setters do nothing, even after the slot is reused.
class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    Tween& SetEase(EEase a_ease);
    /// Seconds before the tween starts; the start value is taken when the delay is over.
    Tween& SetDelay(float a_seconds);
    /// `a_count` passes in all; -1 runs until killed.
    Tween& SetLoops(int a_count, ELoopType a_type = ELoopType::Restart);
    /// On the unscaled clock, so that a paused game (time scale 0) does not stop it.
    Tween& SetUnscaled(bool a_unscaled);
    /// After every step in which the tween moved its target.
    Tween& OnUpdate(Callback<void()> a_callback);
    /// Once, after the last step of the last pass.
    Tween& OnComplete(Callback<void()> a_callback);
    /// Ends the tween now; with `a_complete` it first jumps to its end and calls its completion.
    void Kill(bool a_complete = false);

    friend bool operator==(const Tween&, const Tween&) = default;

private:
    friend class Tweens;
    Tween(std::uint32_t a_slot, std::uint64_t a_serial) : m_slot(a_slot), m_serial(a_serial) {}

    std::uint32_t m_slot = 0;
    // Unique in the process; 0 is no tween.
    std::uint64_t m_serial = 0;
};

}  // namespace korvane
