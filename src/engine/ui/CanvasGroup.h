#pragma once

#include "engine/scene/Component.h"

namespace korvane {

/// Sets, for its object and everything below it, how opaque it is, whether its controls answer and whether
/// it catches pointers. Groups above count too unless `ignoreParentGroups` is set: alphas multiply,
/// `interactable` and `blocksRaycasts` must hold in every group.
class CanvasGroup : public Component {
public:
    static constexpr const char* kTypeName = "CanvasGroup";
    static void Describe(Type<CanvasGroup>& a_type);

    float GetAlpha() const { return m_fAlpha; }
    /// Kept between 0 and 1.
    void SetAlpha(float a_alpha);
    bool GetInteractable() const { return m_bInteractable; }
    void SetInteractable(bool a_interactable) { m_bInteractable = a_interactable; }
    bool GetBlocksRaycasts() const { return m_bBlocksRaycasts; }
    void SetBlocksRaycasts(bool a_blocks) { m_bBlocksRaycasts = a_blocks; }
    bool GetIgnoreParentGroups() const { return m_bIgnoreParentGroups; }
    void SetIgnoreParentGroups(bool a_ignore) { m_bIgnoreParentGroups = a_ignore; }

    /// What the groups at and above `a_node` make of it: alpha, interactable, blocks raycasts.
    static float GetAlphaAt(const Transform& a_node);
    static bool IsInteractableAt(const Transform& a_node);
    static bool BlocksRaycastsAt(const Transform& a_node);

protected:
    bool TakesSteps() const override { return false; }

private:
    float m_fAlpha = 1.0f;
    bool m_bInteractable = true;
    bool m_bBlocksRaycasts = true;
    bool m_bIgnoreParentGroups = false;
};

}  // namespace korvane
