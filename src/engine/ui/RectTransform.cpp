/*
 * Derives a rectangle's size and local position from its anchors, pivot, size delta and anchored
 * position, all measured against the parent's rectangle. Setters that change the shape follow one
 * order: Adopt takes in any position written from outside, the field changes, and Apply writes the
 * new local position. When the size has changed, Apply also refreshes the child rectangles and
 * marks the layout. The local position thus has two writers, and m_written tells them apart.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/LayoutRebuilder.h"

namespace korvane {

void RectTransform::Describe(Type<RectTransform>& a_type) {
    // Anchors and pivot before the size and place that are measured from them.
    a_type.Base<Transform>()
        .Property("anchorMin", &RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::GetPivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition);
}

Rect RectTransform::GetParentRect() const {
    if (const auto* parent = dynamic_cast<const RectTransform*>(GetParent()))
        return parent->GetRect();
    // Without a parent rectangle the anchors have nothing to span, and the size is the size delta
    // alone.
    return {};
}

// The point that the anchored position is measured from: the spot between the anchors at the
// pivot's share. With anchors 0 and 1, pivot 0.5 and a parent from -100 with width 200, it is -100
// + 200 * 0.5 = 0.
Vector2 RectTransform::AnchorReference(const Rect& a_parent) const {
    const Vector2 anchor = {m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x,
                            m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y};
    return {a_parent.x + a_parent.width * anchor.x, a_parent.y + a_parent.height * anchor.y};
}

Vector2 RectTransform::GetAnchoredPosition() const {
    const Vector3& local = GetLocalPosition();
    // Still where Apply put it, so the stored value is returned without rounding. Otherwise
    // something moved the transform directly and the value is worked out: local 80 with reference
    // 50 gives 30.
    if (local.x == m_written.x && local.y == m_written.y)
        return m_anchoredPosition;
    const Vector2 reference = AnchorReference(GetParentRect());
    return {local.x - reference.x, local.y - reference.y};
}

// Must run before an anchor, pivot or size changes: a directly moved position can only be
// converted with the values it was made under.
void RectTransform::Adopt() {
    // Below first: each takes its position in while the rectangles above it are still the old ones.
    for (Transform* child : GetChildren())
        if (auto* rectChild = dynamic_cast<RectTransform*>(child))
            rectChild->Adopt();
    m_anchoredPosition = GetAnchoredPosition();
}

void RectTransform::Apply(bool a_sizeMayChange) {
    const Vector2 reference = AnchorReference(GetParentRect());
    const Vector3& local = GetLocalPosition();
    // Stored exactly as it is passed on, because GetAnchoredPosition compares for equality. The
    // depth stays as it was.
    m_written = {reference.x + m_anchoredPosition.x, reference.y + m_anchoredPosition.y};
    SetLocalPosition({m_written.x, m_written.y, local.z});
    ++m_version;
    if (!a_sizeMayChange)
        return;
    const Rect rect = GetRect();
    if (rect.width == m_lastSize.x && rect.height == m_lastSize.y)
        return;
    // Recorded before the children are visited, since they measure themselves against the new
    // size.
    m_lastSize = {rect.width, rect.height};
    for (Transform* child : GetChildren())
        if (auto* rectChild = dynamic_cast<RectTransform*>(child))
            rectChild->Refresh();
    if (GetGameObject())
        LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::Refresh() {
    Apply(true);
}

void RectTransform::OnParentChanged() {
    Adopt();
    Apply(true);
}

void RectTransform::SetAnchorMin(const Vector2& a_anchor) {
    // Adopting after the change would measure a moved position from the new reference and shift
    // the rectangle.
    Adopt();
    m_anchorMin = a_anchor;
    Apply(true);
}

void RectTransform::SetAnchorMax(const Vector2& a_anchor) {
    Adopt();
    m_anchorMax = a_anchor;
    Apply(true);
}

void RectTransform::SetPivot(const Vector2& a_pivot) {
    Adopt();
    m_pivot = a_pivot;
    Apply(true);
}

void RectTransform::SetSizeDelta(const Vector2& a_size) {
    Adopt();
    m_sizeDelta = a_size;
    Apply(true);
}

void RectTransform::SetAnchoredPosition(const Vector2& a_position) {
    // No Adopt here, as the old position is replaced whole, and a move cannot change the size.
    m_anchoredPosition = a_position;
    Apply(false);
}

Rect RectTransform::GetRect() const {
    const Rect parent = GetParentRect();
    // A parent width of 400, anchors 0.25 and 0.75 and a size delta of -20 give 400 * 0.5 - 20 =
    // 180. With pivot 0.5 the rectangle then starts at -90, the pivot being its origin.
    const float width = parent.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x;
    const float height = parent.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y;
    return {-m_pivot.x * width, -m_pivot.y * height, width, height};
}

Vector2 RectTransform::GetOffsetMin() const {
    const Vector2 position = GetAnchoredPosition();
    return {position.x - m_sizeDelta.x * m_pivot.x, position.y - m_sizeDelta.y * m_pivot.y};
}

Vector2 RectTransform::GetOffsetMax() const {
    const Vector2 position = GetAnchoredPosition();
    return {position.x + m_sizeDelta.x * (1.0f - m_pivot.x), position.y + m_sizeDelta.y * (1.0f - m_pivot.y)};
}

void RectTransform::SetOffsetMin(const Vector2& a_offset) {
    Adopt();
    // Moves the lower-left corner and holds the upper-right one. At pivot 0.5, a change of 10
    // turns size 100 into 90 and shifts the position by 5, so the far edge stays at 5 + 45 = 50
    // from the old position.
    const Vector2 change = a_offset - GetOffsetMin();
    m_sizeDelta -= change;
    m_anchoredPosition += {change.x * (1.0f - m_pivot.x), change.y * (1.0f - m_pivot.y)};
    Apply(true);
}

void RectTransform::SetOffsetMax(const Vector2& a_offset) {
    Adopt();
    // The mirror case: the size grows by the change and the position moves by the pivot's share,
    // which holds the lower-left corner.
    const Vector2 change = a_offset - GetOffsetMax();
    m_sizeDelta += change;
    m_anchoredPosition += {change.x * m_pivot.x, change.y * m_pivot.y};
    Apply(true);
}

// Clockwise from the lower left: lower left, upper left, upper right, lower right.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect rect = GetRect();
    return {Vector3{rect.x, rect.y, 0.0f}, Vector3{rect.x, rect.GetYMax(), 0.0f},
            Vector3{rect.GetXMax(), rect.GetYMax(), 0.0f}, Vector3{rect.GetXMax(), rect.y, 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners)
        corner = TransformPoint(corner);
    return corners;
}

// Keeps the anchors and solves the size formula of GetRect for the delta: 300 wanted in a parent
// of 400 with anchors 0 and 1 gives -100.
void RectTransform::SetSizeWithCurrentAnchors(ERectAxis a_axis, float a_size) {
    Adopt();
    const Rect parent = GetParentRect();
    if (a_axis == ERectAxis::Horizontal)
        m_sizeDelta.x = a_size - parent.width * (m_anchorMax.x - m_anchorMin.x);
    else
        m_sizeDelta.y = a_size - parent.height * (m_anchorMax.y - m_anchorMin.y);
    Apply(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(ERectEdge a_edge, float a_inset, float a_size) {
    Adopt();
    const bool horizontal = a_edge == ERectEdge::Left || a_edge == ERectEdge::Right;
    const bool fromEnd = a_edge == ERectEdge::Right || a_edge == ERectEdge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    float& anchorMin = horizontal ? m_anchorMin.x : m_anchorMin.y;
    float& anchorMax = horizontal ? m_anchorMax.x : m_anchorMax.y;
    // Both anchors go to the chosen edge, so the size no longer follows the parent on this axis.
    // The other axis keeps its values.
    anchorMin = anchorMax = anchor;
    (horizontal ? m_sizeDelta.x : m_sizeDelta.y) = a_size;
    const float pivot = horizontal ? m_pivot.x : m_pivot.y;
    // The position is that of the pivot, not of the near edge. Inset 10, size 100 and pivot 0.5
    // give 10 + 50 = 60 from the left, or -10 - 50 = -60 from the right.
    const float along = fromEnd ? -a_inset - a_size * (1.0f - pivot) : a_inset + a_size * pivot;
    (horizontal ? m_anchoredPosition.x : m_anchoredPosition.y) = along;
    Apply(true);
}

}  // namespace korvane
