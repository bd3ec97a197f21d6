#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/AssetObj.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Vector3.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace korvane {

class ParticleSystemController;

/// One running effect, known by its id.
class EffectBase {
public:
    virtual ~EffectBase() = default;
    int guid = 0;
};

/// An effect that shows a scene object.
class IEffectGameObject {
public:
    virtual ~IEffectGameObject() = default;
    /// The effect's object, or null once it is gone.
    virtual GameObject* gameObject() const = 0;
};

/// Records come from pools and go back to them: each kind carries its asset and lends its object.
template <class Self>
class PooledEffect : public EffectBase, public IEffectGameObject {
public:
    GameObject* gameObject() const override { return assetObj ? assetObj->GetGameObject() : nullptr; }
    /// Back to a fresh record, so the next effect finds nothing of this one.
    void Reset() { static_cast<Self&>(*this) = Self{}; }

    std::shared_ptr<AssetObj> assetObj;
};

/// A sprite or model that stays until it is stopped.
class EffectImage final : public PooledEffect<EffectImage> {
public:
    void SetPosition(float a_x, float a_y, float a_z);
    /// Zero without an object.
    Vector3 GetLocalPosition() const;
    /// Eases the local x toward `a_x` over about `a_duration` seconds, one frame at a time.
    void Track(float a_x, float a_duration);

    Vector3 m_velocity;
};

/// A skeletal animation; a one-shot ends when its animation completes.
class EffectSpine final : public PooledEffect<EffectSpine> {
public:
    void Init(int a_nLoopDuration);
    /// Plays on track 0 (an empty name clears it). A one-shot calls `a_luaCall` with the record's id
    /// when it completes.
    void PlayAnim(const std::string& a_strAnimName, bool a_bLoop, std::function<void(int)> a_luaCall);
    void Dispose() {}
    void _OnEvent(const std::string& a_name);

    void SetOnEvent(std::function<void(const std::string&)> a_onEvent) { m_onEvent = std::move(a_onEvent); }

    int currentTime = 0;
    bool bLoop = false;
    int life = 0;
    Handle<SkeletonAnimation> m_skeletonAnimation;

private:
    std::function<void(const std::string&)> m_onEvent;
};

/// An object played by its animator; a one-shot ends when its state has run once.
class EffectAnimator final : public PooledEffect<EffectAnimator> {
public:
    void Play();
    void Update(float a_timeElapsed);

    Handle<Animator> animator;
    std::string animation;
    bool loop = false;
};

/// A particle effect, living for `life` milliseconds (looping with no life: until stopped).
class EffectPar final : public PooledEffect<EffectPar> {
public:
    void SetRotation(float a_x, float a_y, float a_z);
    void ToTargetLocalPosition(float a_x, float a_y, float a_z, float a_duration);

    Handle<ParticleSystemController> parCtrl;
    bool isLoop = false;
    int life = 0;
    int currentLife = 0;
};

}  // namespace korvane
