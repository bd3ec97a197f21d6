/*
 * Works out the alpha, interactability and raycast blocking in force at a node by walking from it
 * towards the root. The three static queries share one walk, EachGroup, and differ in the visitor
 * they pass to it. Results are not cached, so a changed group shows at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace korvane {
namespace {

// Calls `a_visit` on each enabled group from `a_node` upwards, until one ignores its parents or the visit
// says stop.
template <class Visit>
void EachGroup(const Transform& a_node, Visit a_visit) {
    for (const Transform* node = &a_node; node; node = node->GetParent()) {
        for (const CanvasGroup* group : node->GetGameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group is passed over entirely: even its ignore flag does not end the
            // walk.
            if (!group->GetEnabled())
                continue;
            // The visit runs first, so a group that ignores its parents still counts itself.
            if (!a_visit(*group) || group->GetIgnoreParentGroups())
                return;
        }
    }
}

}  // namespace

void CanvasGroup::Describe(Type<CanvasGroup>& a_type) {
    a_type.Property("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::GetInteractable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::GetBlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::GetIgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

void CanvasGroup::SetAlpha(float a_alpha) {
    // NaN would slip through std::clamp, so a value that is not finite becomes fully opaque.
    m_fAlpha = std::isfinite(a_alpha) ? std::clamp(a_alpha, 0.0f, 1.0f) : 1.0f;
}

float CanvasGroup::GetAlphaAt(const Transform& a_node) {
    float alpha = 1.0f;
    EachGroup(a_node, [&](const CanvasGroup& a_group) {
        // Groups of 0.5 on a child and 0.5 on its parent give 0.25.
        alpha *= a_group.GetAlpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractableAt(const Transform& a_node) {
    bool interactable = true;
    // The assignment is also the answer to the walk: the first false settles the result and stops
    // it.
    EachGroup(a_node, [&](const CanvasGroup& a_group) { return interactable = a_group.GetInteractable(); });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform& a_node) {
    bool blocks = true;
    EachGroup(a_node, [&](const CanvasGroup& a_group) { return blocks = a_group.GetBlocksRaycasts(); });
    return blocks;
}

}  // namespace korvane
