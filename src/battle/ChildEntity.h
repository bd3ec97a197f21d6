#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace korvane {

/// A child part of a bullet or a bubble template (`prefab`) that can be shown, hidden and animated
/// apart from the rest of it.
class ChildEntity final : public Component {
public:
    static constexpr const char* kTypeName = "ChildEntity";
    static void Describe(Type<ChildEntity>& a_type);

    /// Switches every renderer under the part on or off; without a part nothing happens.
    void SetActive(bool a_active);
    /// Plays a state of the part's animator; without one nothing happens.
    void PlayAniamtion(const std::string& a_name);
    /// The part's animator speed.
    void SetChildAnimStatus(float a_status);

    Handle<GameObject> prefab;

protected:
    void Start() override;

private:
    // The animator is looked up when first needed as well as at start, so that a call right after
    // the instance was made, before its first frame, already reaches it.
    Animator* GetAnimator();

    std::vector<Handle<Renderer>> m_renderers;
    Handle<Animator> m_animator;
};

}  // namespace korvane
