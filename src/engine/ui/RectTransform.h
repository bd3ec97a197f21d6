#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Rect.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Vector2.h"

namespace korvane {

enum class ERectAxis { Horizontal, Vertical };
enum class ERectEdge { Left, Right, Top, Bottom };

/// The transform of everything on a canvas: a rectangle placed inside its parent's rectangle.
///
/// `anchorMin` and `anchorMax` mark, as parts of the parent's size, where the rectangle's corners hang;
/// `sizeDelta` is how much larger than the anchors' span it is, and `anchoredPosition` is where its `pivot`
/// stands from the point the anchors give it. Its local position follows from these and from the parent's
/// rectangle; a parent without a rectangle counts as an empty one at its origin. A local position set
/// through the plain transform moves the anchored position with it.
class RectTransform : public Transform {
public:
    static constexpr const char* kTypeName = "RectTransform";
    static void Describe(Type<RectTransform>& a_type);

    Vector2 GetAnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(const Vector2& a_anchor);
    Vector2 GetAnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(const Vector2& a_anchor);
    Vector2 GetPivot() const { return m_pivot; }
    /// Keeps the anchored position, so the rectangle moves around the pivot's point.
    void SetPivot(const Vector2& a_pivot);
    Vector2 GetSizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const Vector2& a_size);
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& a_position);
    /// The lower-left and upper-right corners' distances from their anchors.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(const Vector2& a_offset);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(const Vector2& a_offset);

    /// The rectangle in its own space, the pivot at the origin.
    Rect GetRect() const;
    /// Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    /// Sets the size along an axis, anchors as they are.
    void SetSizeWithCurrentAnchors(ERectAxis a_axis, float a_size);
    /// Hangs the rectangle on one edge of its parent: `a_inset` from that edge, `a_size` long along it.
    void SetInsetAndSizeFromParentEdge(ERectEdge a_edge, float a_inset, float a_size);

    /// The parent's rectangle, or an empty one at the origin when the parent has none.
    Rect GetParentRect() const;
    /// Grows whenever the rectangle's size or place changes; canvases compare it to skip unchanged work.
    std::uint64_t GetVersion() const { return m_version; }

    /// Puts the rectangle where its values say, after its parent's rectangle changed (the parent has taken in
    /// outside moves first).
    void Refresh();

protected:
    void OnParentChanged() override;

private:
    Vector2 AnchorReference(const Rect& a_parent) const;
    /// Takes in local positions that were set from outside, here and below, before the values change.
    void Adopt();
    /// Writes the local position; with `a_sizeMayChange`, children follow the new size.
    void Apply(bool a_sizeMayChange);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    Vector2 m_anchoredPosition;
    // The local x and y this transform last wrote: anything else came from outside.
    Vector2 m_written;
    Vector2 m_lastSize{-1.0f, -1.0f};
    std::uint64_t m_version = 1;
};

}  // namespace korvane
