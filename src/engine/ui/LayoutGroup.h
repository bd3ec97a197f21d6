#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/ILayoutElement.h"

namespace korvane {

class RectTransform;

/// Space kept free inside a rectangle, in UI units.
struct RectOffset {
    static constexpr const char* kTypeName = "RectOffset";
    static void Describe(Type<RectOffset>& a_type);

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int GetHorizontal() const { return left + right; }
    int GetVertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

/// The common part of the layout groups: padding, alignment, the children it places (active ones without
/// `ignoreLayout`) and the sizes it asks for. It asks for a new solve whenever those children change.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    static constexpr const char* kTypeName = "LayoutGroup";
    static void Describe(Type<LayoutGroup>& a_type);

    ~LayoutGroup() override;

    const RectOffset& GetPadding() const { return m_padding; }
    void SetPadding(const RectOffset& a_padding);
    ETextAnchor GetChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(ETextAnchor a_alignment);

    void CalculateLayoutInputHorizontal() override;
    float GetMinWidth() const override { return m_totalMin[0]; }
    float GetPreferredWidth() const override { return m_totalPreferred[0]; }
    float GetFlexibleWidth() const override { return m_totalFlexible[0]; }
    float GetMinHeight() const override { return m_totalMin[1]; }
    float GetPreferredHeight() const override { return m_totalPreferred[1]; }
    float GetFlexibleHeight() const override { return m_totalFlexible[1]; }
    int GetLayoutPriority() const override { return 0; }

    RectTransform* GetRectTransform() const;
    /// Marks the layout of each enabled group whose set of children changed since it last looked.
    static void CheckAllChildren();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool TakesSteps() const override { return false; }

    void SetDirty();
    const std::vector<RectTransform*>& GetRectChildren() const { return m_rectChildren; }
    void SetLayoutInputForAxis(float a_min, float a_preferred, float a_flexible, int a_axis);
    float GetTotalMinSize(int a_axis) const { return m_totalMin[a_axis]; }
    float GetTotalPreferredSize(int a_axis) const { return m_totalPreferred[a_axis]; }
    float GetTotalFlexibleSize(int a_axis) const { return m_totalFlexible[a_axis]; }
    /// 0, 0.5 or 1 along the axis, from the alignment.
    float GetAlignmentOnAxis(int a_axis) const;
    /// Where content of this size starts along the axis, padding and alignment applied.
    float GetStartOffset(int a_axis, float a_requiredSpaceWithoutPadding) const;
    /// Hangs the child from the left or top edge at `a_position`, `a_size` long.
    static void SetChildAlongAxis(RectTransform& a_child, int a_axis, float a_position, float a_size);
    /// The same, keeping the child's own size.
    static void SetChildAlongAxis(RectTransform& a_child, int a_axis, float a_position);

private:
    std::vector<const RectTransform*> CurrentChildren() const;

    RectOffset m_padding;
    ETextAnchor m_childAlignment = ETextAnchor::UpperLeft;
    std::vector<RectTransform*> m_rectChildren;
    std::vector<const RectTransform*> m_seenChildren;
    float m_totalMin[2] = {0.0f, 0.0f};
    float m_totalPreferred[2] = {0.0f, 0.0f};
    float m_totalFlexible[2] = {0.0f, 0.0f};
};

}  // namespace korvane
