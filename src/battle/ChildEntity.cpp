/*
 * Shows, hides and animates the object held in `prefab`, finding its animator on first use and
 * keeping a handle to it.
 */
#include "battle/ChildEntity.h"

#include "engine/scene/Type.h"

namespace korvane {

void ChildEntity::Describe(Type<ChildEntity>& a_type) {
    a_type.Field("prefab", &ChildEntity::prefab);
}

void ChildEntity::Start() {
    m_renderers.clear();
    GetAnimator();
}

Animator* ChildEntity::GetAnimator() {
    if (!m_animator && prefab)
        m_animator = prefab->GetComponent<Animator>();
    return m_animator.Get();
}

void ChildEntity::SetActive(bool a_active) {
    if (!prefab)
        return;
    // Only the renderers are switched, inactive children included; the objects' own active state
    // is left alone.
    for (Renderer* renderer : prefab->GetComponentsInChildren<Renderer>(true))
        renderer->SetEnabled(a_active);
}

void ChildEntity::PlayAniamtion(const std::string& a_name) {
    if (Animator* animator = GetAnimator())
        animator->Play(a_name);
}

void ChildEntity::SetChildAnimStatus(float a_status) {
    // This is the playback speed of the whole animator, not a parameter of its state machine.
    if (Animator* animator = GetAnimator())
        animator->SetSpeed(a_status);
}

}  // namespace korvane
