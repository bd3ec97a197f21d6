#pragma once

#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector3.h"

namespace korvane {

class Transform;
class World;

/// The world's running tweens. They step in the frame's animation phase, in the order they were
/// started; a tween started during a step first moves in the next frame. A tween of a transform
/// dies with it, and a float tween with the object it was given as owner. Tweens are pooled:
/// once the pool has grown to the most that ran at once, starting and ending them allocates nothing.
class Tweens final {
public:
    explicit Tweens(World& a_world);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// The current world's runner, made on first use.
    static Tweens& Get();

    Tween LocalMove(Transform& a_target, const Vector3& a_to, float a_duration);
    Tween Move(Transform& a_target, const Vector3& a_to, float a_duration);
    /// Local Euler angles, turning through the whole difference, beyond 360 degrees too.
    Tween LocalRotate(Transform& a_target, const Vector3& a_toDegrees, float a_duration);
    Tween Scale(Transform& a_target, const Vector3& a_to, float a_duration);
    /// Calls `a_onValue` with the eased value every step. With an owner, the tween dies with it.
    Tween Float(float a_from, float a_to, float a_duration, Callback<void(float)> a_onValue,
                const Object* a_owner = nullptr);

    /// Kills every tween of this target or owner.
    void KillAll(const Object& a_target, bool a_complete = false);
    /// Tweens running or waiting out a delay.
    int GetActiveCount() const { return m_live; }

    void Update();

private:
    friend class Tween;
    enum class EKind { LocalMove, Move, LocalRotate, Scale, Float };

    struct Slot {
        std::uint64_t serial = 0;
        EKind kind = EKind::Float;
        Handle<Object> target;
        bool hasTarget = false;
        Vector3 from;
        Vector3 to;
        bool started = false;
        float duration = 0;
        float delay = 0;
        float elapsed = 0;
        int loops = 1;
        int passes = 0;
        ELoopType loopType = ELoopType::Restart;
        EEase ease = EEase::Unset;
        bool unscaled = false;
        Callback<void(float)> onValue;
        Callback<void()> onUpdate;
        Callback<void()> onComplete;
    };

    static Tweens* TryCurrent();
    Slot* Find(const Tween& a_tween);
    Tween Start(EKind a_kind, const Object* a_target, const Vector3& a_to, float a_duration);
    Vector3 Read(const Slot& a_slot) const;
    // Puts the target at share `a_t` of the current pass; false when the tween died on the way.
    bool Apply(std::uint32_t a_index, float a_t);
    void Step(std::uint32_t a_index, float a_delta);
    void Finish(std::uint32_t a_index, bool a_complete);
    void Release(std::uint32_t a_index);
    // Runs a callback of the tween, logging what escapes it; false when the tween died in it.
    template <class F>
    bool Call(std::uint32_t a_index, const F& a_callback);
    void Sweep();

    World& m_world;
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
    // In start order; may still name released slots until the next sweep.
    std::vector<std::uint32_t> m_running;
    int m_live = 0;
    Callback<void()> m_hook;
};

}  // namespace korvane
