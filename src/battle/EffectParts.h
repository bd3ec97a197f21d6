#pragma once

#include <functional>
#include <string>

namespace korvane {

/// Where an effect on an actor is attached; scripts pass the number.
enum class EEffectPoint {
    ActorHead = 1,
    ActorCenter = 2,
    ActorFeed = 3,
    Scene = 4,
};

/// How a particle system stops: it stops emitting and lets its live particles run out, or it also
/// clears them at once.
enum class EParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// A particle system on an effect's object, as the effects drive it. The drawing floor's emitter
/// components implement it; every call covers the system itself, not its children.
class IParticleSystem {
public:
    virtual ~IParticleSystem() = default;
    virtual void Play() = 0;
    virtual void Stop(EParticleStopBehavior a_behavior) = 0;
    /// Advances by seconds without restarting.
    virtual void Simulate(float a_seconds) = 0;
    virtual bool IsAlive() const = 0;
};

/// A skeletal animation on an effect's object, as the effects drive it: track 0 plays one
/// animation, and every completed loop or one-shot is reported with the animation's name.
class ISkeletonAnimation {
public:
    using CompleteHandler = std::function<void(const std::string& a_animation)>;

    virtual ~ISkeletonAnimation() = default;
    /// False while the animation has no animation state to play on.
    virtual bool HasAnimationState() const = 0;
    virtual void ClearTrack(int a_track) = 0;
    virtual void SetAnimation(int a_track, const std::string& a_name, bool a_loop) = 0;
    virtual void SetTimeScale(float a_scale) = 0;
    /// Poses the skeleton after advancing by seconds.
    virtual void UpdateSkeleton(float a_seconds) = 0;
    virtual void AddCompleteHandler(CompleteHandler a_handler) = 0;
};

}  // namespace korvane
