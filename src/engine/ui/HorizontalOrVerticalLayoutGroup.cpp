/*
 * Solves a line of children for both rows and columns, with a_vertical naming the direction and
 * a_axis the dimension being solved. CalcAlongAxis sums or maximises what GetChildSizes reports
 * and stores the totals; SetChildrenAlongAxis later compares those totals with the real size to
 * hand out space. The totals of an axis must therefore be computed before its children are placed,
 * and both steps must read child sizes through GetChildSizes to agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace korvane {

void HorizontalOrVerticalLayoutGroup::Describe(Type<HorizontalOrVerticalLayoutGroup>& a_type) {
    using G = HorizontalOrVerticalLayoutGroup;
    a_type.Base<LayoutGroup>()
        .Property("spacing", &G::GetSpacing, &G::SetSpacing)
        .Property("childForceExpandWidth", &G::GetChildForceExpandWidth, &G::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &G::GetChildForceExpandHeight, &G::SetChildForceExpandHeight)
        .Property("childControlWidth", &G::GetChildControlWidth, &G::SetChildControlWidth)
        .Property("childControlHeight", &G::GetChildControlHeight, &G::SetChildControlHeight);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float a_spacing) {
    m_fSpacing = a_spacing;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool a_expand) {
    // Index 0 is width and 1 is height in both flag arrays, matching the a_axis values that the
    // solver indexes them with.
    m_bForceExpand[0] = a_expand;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool a_expand) {
    m_bForceExpand[1] = a_expand;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool a_control) {
    m_bControl[0] = a_control;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool a_control) {
    m_bControl[1] = a_control;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& a_child, int a_axis, float& a_min,
                                                    float& a_preferred, float& a_flexible) const {
    // A child whose size is not controlled reports its current size as both minimum and preferred,
    // so it is neither squeezed nor grown.
    if (!m_bControl[a_axis]) {
        const Vector2 size = a_child.GetSizeDelta();
        a_min = a_axis == 0 ? size.x : size.y;
        a_preferred = a_min;
        a_flexible = 0.0f;
    } else {
        a_min = LayoutUtility::GetMinSize(a_child, a_axis);
        a_preferred = LayoutUtility::GetPreferredSize(a_child, a_axis);
        a_flexible = LayoutUtility::GetFlexibleSize(a_child, a_axis);
    }
    // Applies to uncontrolled children too: they get a share of the spare room as a wider slot,
    // though their own size stays.
    if (m_bForceExpand[a_axis])
        a_flexible = std::max(a_flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int a_axis, bool a_vertical) {
    const float padding = static_cast<float>(a_axis == 0 ? GetPadding().GetHorizontal() : GetPadding().GetVertical());
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    // Across the group's direction each child fills the group; along it their sizes add up.
    const bool across = a_vertical != (a_axis == 1);
    for (const RectTransform* child : GetRectChildren()) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, a_axis, min, preferred, flexible);
        // Padding is added to each child here because the largest single child decides the total,
        // not the sum.
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_fSpacing;
            totalPreferred += preferred + m_fSpacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after every child, so the last one is taken back. Preferred sizes 50 and
    // 70 with spacing 10 and padding 20 give 20 + 60 + 80 - 10 = 150.
    if (!across && !GetRectChildren().empty()) {
        totalMin -= m_fSpacing;
        totalPreferred -= m_fSpacing;
    }
    // Keeps preferred from falling below minimum, so the divisor used when placing children is
    // never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, a_axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int a_axis, bool a_vertical) {
    const RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    const float size = a_axis == 0 ? rect->GetRect().width : rect->GetRect().height;
    const float alignment = GetAlignmentOnAxis(a_axis);
    const bool across = a_vertical != (a_axis == 1);
    const float padding = static_cast<float>(a_axis == 0 ? GetPadding().GetHorizontal() : GetPadding().GetVertical());
    if (across) {
        const float inner = size - padding;
        for (RectTransform* child : GetRectChildren()) {
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            GetChildSizes(*child, a_axis, min, preferred, flexible);
            // With size 200 and padding 20, a child of minimum 50 and preferred 80 gets 80 if
            // rigid and the full inner 180 if flexible. A minimum of 250 wins over both and
            // overflows the group.
            const float required = std::clamp(inner, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(a_axis, required);
            if (m_bControl[a_axis]) {
                SetChildAlongAxis(*child, a_axis, start, required);
            } else {
                const float own = a_axis == 0 ? child->GetSizeDelta().x : child->GetSizeDelta().y;
                // Moves the child inside its slot without resizing it: a slot of 100, a child of
                // 40 and an alignment of 0.5 shift it by 30.
                SetChildAlongAxis(*child, a_axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float position = static_cast<float>(a_axis == 0 ? GetPadding().left : GetPadding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(a_axis);
    if (surplus > 0.0f) {
        // With nobody to take the surplus, the whole block is moved by the alignment instead. The
        // stored total includes padding, which is removed to leave the content alone.
        if (GetTotalFlexibleSize(a_axis) == 0.0f)
            position = GetStartOffset(a_axis, GetTotalPreferredSize(a_axis) - padding);
        else if (GetTotalFlexibleSize(a_axis) > 0.0f)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(a_axis);
    }
    // How far children grow from minimum to preferred: totals of 100 and 200 in a size of 150 give
    // 0.5, so a child of 20 to 60 gets 40. Equal totals would divide by zero, so the factor then
    // stays 0.
    float minToPreferred = 0.0f;
    if (GetTotalMinSize(a_axis) != GetTotalPreferredSize(a_axis))
        minToPreferred = std::clamp(
            (size - GetTotalMinSize(a_axis)) / (GetTotalPreferredSize(a_axis) - GetTotalMinSize(a_axis)), 0.0f, 1.0f);
    for (RectTransform* child : GetRectChildren()) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, a_axis, min, preferred, flexible);
        // The flexible part is nonzero only when there is surplus, and by then the middle term has
        // already reached its full value. A surplus of 100 over a flexible total of 2 adds 50 for
        // each unit.
        const float childSize = min + (preferred - min) * minToPreferred + flexible * flexibleMultiplier;
        if (m_bControl[a_axis]) {
            SetChildAlongAxis(*child, a_axis, position, childSize);
        } else {
            const float own = a_axis == 0 ? child->GetSizeDelta().x : child->GetSizeDelta().y;
            SetChildAlongAxis(*child, a_axis, position + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child smaller than
        // its slot does not pull the next one closer.
        position += childSize + m_fSpacing;
    }
}

}  // namespace korvane
