/*
 * Keeps a static list of the enabled layout groups and decides when one needs a new solve. Setters
 * and enabling go through SetDirty, while CheckAllChildren compares the children of each listed
 * group with those it last saw. During a solve, CalculateLayoutInputHorizontal must run first,
 * because it fills the child list that GetRectChildren hands out. GetStartOffset and
 * SetChildAlongAxis then turn padding, alignment and sizes into places for those children.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace korvane {
namespace {

// Handles rather than pointers, so an entry whose group is gone reads as null in CheckAllChildren.
std::vector<Handle<LayoutGroup>>& Groups() {
    static std::vector<Handle<LayoutGroup>> groups;
    return groups;
}

}  // namespace

void RectOffset::Describe(Type<RectOffset>& a_type) {
    a_type.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(Type<LayoutGroup>& a_type) {
    a_type.Property("padding", &LayoutGroup::GetPadding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::GetChildAlignment, &LayoutGroup::SetChildAlignment);
}

LayoutGroup::~LayoutGroup() = default;

// Null when the object carries a transform of another kind, so callers test the result before
// using it.
RectTransform* LayoutGroup::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rect = GetRectTransform(); rect && IsActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::SetPadding(const RectOffset& a_padding) {
    m_padding = a_padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(ETextAnchor a_alignment) {
    m_childAlignment = a_alignment;
    SetDirty();
}

void LayoutGroup::OnEnable() {
    Groups().emplace_back(this);
    // Taking the present children as seen keeps the next CheckAllChildren from reporting them as a
    // change; the mark below already covers them.
    m_seenChildren = CurrentChildren();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    std::erase(Groups(), Handle<LayoutGroup>(this));
    // The group above, if any, now sees a child that asks for nothing.
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

std::vector<const RectTransform*> LayoutGroup::CurrentChildren() const {
    std::vector<const RectTransform*> children;
    const RectTransform* rect = GetRectTransform();
    if (!rect)
        return children;
    for (const Transform* child : rect->GetChildren()) {
        const auto* childRect = dynamic_cast<const RectTransform*>(child);
        if (!childRect || !childRect->GetGameObject()->GetActiveInHierarchy())
            continue;
        // One enabled ignorer that says yes is enough to leave the child out; a disabled one has
        // no say.
        bool ignored = false;
        for (Component* component : childRect->GetGameObject()->GetComponents())
            if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component);
                ignorer && component->IsActiveAndEnabled() && ignorer->GetIgnoreLayout())
                ignored = true;
        if (!ignored)
            children.push_back(childRect);
    }
    return children;
}

void LayoutGroup::CheckAllChildren() {
    // Walks a copy, so a group that enters or leaves the list meanwhile cannot invalidate the
    // loop.
    const std::vector<Handle<LayoutGroup>> groups = Groups();
    for (const Handle<LayoutGroup>& handle : groups) {
        LayoutGroup* group = handle.Get();
        if (!group || !group->IsActiveAndEnabled())
            continue;
        std::vector<const RectTransform*> children = group->CurrentChildren();
        // The comparison covers order as well as members, so swapping two siblings also asks for a
        // new solve.
        if (children != group->m_seenChildren) {
            group->m_seenChildren = std::move(children);
            group->SetDirty();
        }
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_rectChildren.clear();
    for (const RectTransform* child : CurrentChildren())
        m_rectChildren.push_back(const_cast<RectTransform*>(child));
    // The solve has now dealt with these children, so CheckAllChildren must not mark the group for
    // them again.
    m_seenChildren.assign(m_rectChildren.begin(), m_rectChildren.end());
}

void LayoutGroup::SetLayoutInputForAxis(float a_min, float a_preferred, float a_flexible, int a_axis) {
    m_totalMin[a_axis] = a_min;
    m_totalPreferred[a_axis] = a_preferred;
    m_totalFlexible[a_axis] = a_flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int a_axis) const {
    // The anchor counts as a cell in rows of three: the remainder is the column, the quotient the
    // row. Value 5 gives 5 % 3 = 2, so 1.0 horizontally, and 5 / 3 = 1, so 0.5 vertically.
    const int anchor = static_cast<int>(m_childAlignment);
    return a_axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int a_axis, float a_requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(a_axis == 0 ? m_padding.GetHorizontal() : m_padding.GetVertical());
    const float required = a_requiredSpaceWithoutPadding + padding;
    const RectTransform* rect = GetRectTransform();
    const float available = rect ? (a_axis == 0 ? rect->GetRect().width : rect->GetRect().height) : 0.0f;
    // With width 200, padding 10 on both sides and content 100, the surplus is 80 and centred
    // content starts at 10 + 40 = 50. Content of 220 makes the surplus -40 and the start -10, so
    // it overflows evenly on both sides.
    const float surplus = available - required;
    return static_cast<float>(a_axis == 0 ? m_padding.left : m_padding.top) + surplus * GetAlignmentOnAxis(a_axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& a_child, int a_axis, float a_position, float a_size) {
    // The vertical axis is measured from the top edge, so larger positions lie further down.
    a_child.SetInsetAndSizeFromParentEdge(a_axis == 0 ? ERectEdge::Left : ERectEdge::Top, a_position, a_size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& a_child, int a_axis, float a_position) {
    // The call below brings the anchors together on this axis, after which the size delta is the
    // length itself.
    const Vector2 size = a_child.GetSizeDelta();
    a_child.SetInsetAndSizeFromParentEdge(a_axis == 0 ? ERectEdge::Left : ERectEdge::Top, a_position,
                                          a_axis == 0 ? size.x : size.y);
}

}  // namespace korvane
