/*
 * Drives the scene objects behind pooled effect records: moves them, and starts or advances their
 * skeletal animation or animator. Calls look up the object or component at that moment and skip
 * the scene work when it is gone, so a record can outlive what it shows. A skeletal record needs
 * its id set and `Init` run before `PlayAnim`, which plays on the handle that `Init` found and
 * passes the id to the completion callback.
 */
#include "battle/EffectRecords.h"

#include "battle/ParticleSystemController.h"
#include "core/Logger.h"
#include "engine/animation/SmoothDamp.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Transform.h"

namespace korvane {

void EffectImage::SetPosition(float a_x, float a_y, float a_z) {
    if (GameObject* object = gameObject())
        object->GetTransform()->SetLocalPosition({a_x, a_y, a_z});
}

Vector3 EffectImage::GetLocalPosition() const {
    GameObject* object = gameObject();
    return object ? object->GetTransform()->GetLocalPosition() : Vector3{};
}

void EffectImage::Track(float a_x, float a_duration) {
    GameObject* object = gameObject();
    if (!object)
        return;
    Transform* transform = object->GetTransform();
    Vector3 position = transform->GetLocalPosition();
    // `m_velocity.x` carries the speed from one call to the next, which keeps the easing smooth; y
    // and z are written back unchanged.
    position.x = SmoothDamp(position.x, a_x, m_velocity.x, a_duration);
    transform->SetLocalPosition(position);
}

void EffectSpine::Init(int a_nLoopDuration) {
    GameObject* object = gameObject();
    m_skeletonAnimation = Handle<SkeletonAnimation>(object ? object->GetComponent<SkeletonAnimation>() : nullptr);
    life = a_nLoopDuration;
    currentTime = 0;
    if (!m_skeletonAnimation)
        Logger::Log("没找到spine");
}

void EffectSpine::PlayAnim(const std::string& a_strAnimName, bool a_bLoop, std::function<void(int)> a_luaCall) {
    // Kept first: a looping effect whose template has no skeleton still ends by its life.
    bLoop = a_bLoop;
    SkeletonAnimation* skeleton = m_skeletonAnimation.Get();
    const std::shared_ptr<AnimationState> state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (!state)
        return;
    if (a_strAnimName.empty())
        state->ClearTrack(0);
    else
        state->SetAnimation(0, a_strAnimName, a_bLoop);
    skeleton->SetTimeScale(1);
    // Advancing by zero poses the skeleton on the new animation now, instead of leaving the old
    // pose up until the next update.
    skeleton->Update(0);
    // Loops get no listener, since each finished round would otherwise report an end.
    if (a_bLoop || !a_luaCall)
        return;
    // The id, not the record, is kept: a completion that comes after this effect ended finds no
    // record under it, and never stops whatever effect the pooled record serves next.
    const int id = guid;
    state->AddCompleteListener([id, name = a_strAnimName, call = std::move(a_luaCall)](TrackEntry& a_entry) {
        // Completions of other animations on the same state are ignored by name.
        if (a_entry.GetAnimationName() == name)
            call(id);
    });
}

void EffectSpine::_OnEvent(const std::string& a_name) {
    if (m_onEvent)
        m_onEvent(a_name);
}

void EffectAnimator::Play() {
    Animator* target = animator.Get();
    if (!target)
        return;
    target->SetEnabled(true);
    target->Play(animation);
    target->Update(0);
}

void EffectAnimator::Update(float a_timeElapsed) {
    // A disabled animator is left where it stands; `Play` enables it.
    if (Animator* target = animator.Get(); target && target->GetEnabled())
        target->Update(a_timeElapsed);
}

void EffectPar::SetRotation(float a_x, float a_y, float a_z) {
    if (GameObject* object = gameObject())
        object->GetTransform()->SetLocalEulerAngles({a_x, a_y, a_z});
}

void EffectPar::ToTargetLocalPosition(float a_x, float a_y, float a_z, float a_duration) {
    if (GameObject* object = gameObject())
        Tweens::Get().LocalMove(*object->GetTransform(), {a_x, a_y, a_z}, a_duration);
}

}  // namespace korvane
