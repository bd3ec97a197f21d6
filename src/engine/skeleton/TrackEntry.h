#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "engine/skeleton/Animation.h"

namespace korvane {

class AnimationState;

/// One animation played on a track of an `AnimationState`: set at once, or queued to follow the one
/// before it. Its setters ignore values that are infinite or not a number. Its callbacks run inside the state's
/// `Update`, and may change the state, this entry included, or destroy what owns it.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    using Listener = Callback<void(TrackEntry&)>;
    using EventListener = Callback<void(TrackEntry&, const SkeletonEvent&)>;

    TrackEntry(std::shared_ptr<const Animation> a_animation, int a_track, bool a_loop)
        : m_animation(std::move(a_animation)), m_nTrack(a_track), m_bLoop(a_loop) {}

    const Animation& GetAnimation() const { return *m_animation; }
    const std::string& GetAnimationName() const { return m_animation->GetName(); }
    int GetTrackIndex() const { return m_nTrack; }
    bool GetLoop() const { return m_bLoop; }
    void SetLoop(bool a_loop) { m_bLoop = a_loop; }
    /// Seconds of the previous entry's play before this one starts; counts only while queued.
    float GetDelay() const { return m_fDelay; }
    void SetDelay(float a_delay) {
        if (std::isfinite(a_delay))
            m_fDelay = a_delay;
    }
    /// Seconds played, times the entry's and the state's time scales; negative when playing back.
    float GetTrackTime() const { return m_fTrackTime; }
    void SetTrackTime(float a_time) {
        if (std::isfinite(a_time))
            m_fTrackTime = a_time;
    }
    /// Where in the animation it stands: wrapped when looping, held at the ends when not.
    float GetAnimationTime() const;
    float GetTimeScale() const { return m_fTimeScale; }
    void SetTimeScale(float a_scale) {
        if (std::isfinite(a_scale))
            m_fTimeScale = a_scale;
    }
    /// How much of the pose it gives, 0 to 1.
    float GetAlpha() const { return m_fAlpha; }
    void SetAlpha(float a_alpha) {
        if (std::isfinite(a_alpha))
            m_fAlpha = a_alpha;
    }
    /// Seconds over which it blends in from the entry it replaced.
    float GetMixDuration() const { return m_fMixDuration; }
    void SetMixDuration(float a_seconds) {
        if (std::isfinite(a_seconds))
            m_fMixDuration = a_seconds;
    }
    float GetMixTime() const { return m_fMixTime; }
    /// The entry it is still blending in from, or null.
    const std::shared_ptr<TrackEntry>& GetMixingFrom() const { return m_mixingFrom; }
    /// The entry queued to follow it, or null.
    const std::shared_ptr<TrackEntry>& GetNext() const { return m_next; }
    /// True once it has played its animation through at least once.
    bool IsComplete() const;

    /// When it becomes the track's current entry.
    Listener onStart;
    /// Each time it reaches the end of its animation (every pass, when looping).
    Listener onComplete;
    /// When it is replaced, cleared, or done blending out; it is never used again after.
    Listener onEnd;
    EventListener onEvent;

private:
    friend class AnimationState;

    std::shared_ptr<const Animation> m_animation;
    int m_nTrack;
    bool m_bLoop;
    float m_fDelay = 0;
    float m_fTrackTime = 0;
    // Where it stood before the last step, for events and completion; below 0 before the first.
    float m_fLastAnimationTime = -1;
    float m_fTimeScale = 1;
    float m_fAlpha = 1;
    float m_fMixDuration = 0;
    float m_fMixTime = 0;
    std::shared_ptr<TrackEntry> m_mixingFrom;
    std::shared_ptr<TrackEntry> m_next;
    bool m_bEnded = false;
};

}  // namespace korvane
