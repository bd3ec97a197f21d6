#pragma once

#include <span>

#include "engine/scene/Vector3.h"
#include "math/LVector3.h"
#include "math/arena/MapBorder.h"
#include "math/arena/RectVertex.h"

namespace korvane::QuadTree {
class QTreeElement;
}

namespace korvane::QMath {

/// An object that steps from cell to cell: the next target cell, wrapping to the opposite border, the
/// landing cell of a throw, the arms of a cross-shaped blast, and snapped four-way movement.
class EntityPosition {
public:
    LVector3 m_frameOffset;
    LFloat m_frame;
    LVector3 m_position;
    LVector3 m_targetPosition;
    LFloat m_range;
    /// Facing in radians, 0 toward +z, positive toward +x.
    LFloat m_rotation;

    [[nodiscard]] LVector3 GetPosition() const { return m_position; }
    [[nodiscard]] int32_t GetPosX() const { return m_position._x; }
    [[nodiscard]] int32_t GetPosZ() const { return m_position._z; }
    [[nodiscard]] int32_t GetTargetPosX() const { return m_targetPosition._x; }
    [[nodiscard]] int32_t GetTargetPosZ() const { return m_targetPosition._z; }
    [[nodiscard]] int32_t GetRange() const { return m_range.ToInt(); }
    [[nodiscard]] Vector3 GetGraphPosition() const;
    [[nodiscard]] Vector3 GetTargetGraph() const;
    [[nodiscard]] LFloat GetRotation() const { return m_rotation; }
    [[nodiscard]] Vector3 GetFrameOffset() const;

    void UpdateRange(LFloat a_range) { m_range = a_range; }
    void UpdatePosition(int32_t a_x, int32_t a_y, int32_t a_z) { m_position = {true, a_x, a_y, a_z}; }
    void UpdatePosition(const LVector3& a_pos) { m_position = a_pos; }
    void UpdateTargetPosition(int32_t a_x, int32_t a_y, int32_t a_z) { m_targetPosition = {true, a_x, a_y, a_z}; }
    void UpdateTargetPosition(const LVector3& a_pos) { m_targetPosition = a_pos; }
    void SetPosition2Target() { m_position = m_targetPosition; }
    void UpdateRotation(const LVector3& a_rot);
    /// Snaps the facing to the nearest of the four axes and sets the offset of one `MoveOffset`.
    void UpdateMoveDirection(const LVector3& a_rot, int32_t a_speed);
    void MoveOffset() { m_position += m_frameOffset; }

    /// One cell along `dir` (1 +z, 2 +x, 3 −z, otherwise −x), wrapped to the opposite side past the border.
    void MoveNextTarget(const MapBorder& a_border, int32_t a_dir);
    /// The point n cells along `dir`, wrapped once if it left the border; n is arrRange[0] along z and
    /// arrRange[1] along x. Returns n.
    int32_t CalculateCurveTarget(const MapBorder& a_border, int32_t a_dir, std::span<const int32_t> a_arrRange);
    /// One arm of a cross-shaped blast reaching `range` cells: index 0 +z, 1 −z, 2 −x, otherwise +x.
    void UpdateRectVertex(RectVertex& a_rectVertex, int32_t a_range, int32_t a_index) const;

    [[nodiscard]] bool IsInBorder(const MapBorder& a_border, LFloat a_x, LFloat a_z) const;
    [[nodiscard]] bool IsInBorder(const MapBorder& a_border) const {
        return IsInBorder(a_border, m_position.GetX(), m_position.GetZ());
    }
    [[nodiscard]] bool IsInRectVertex(const RectVertex& a_rect) const;
    [[nodiscard]] bool IsNodePositionEquals(int32_t a_x, int32_t a_z) const {
        return m_position._x == a_x && m_position._z == a_z;
    }
    [[nodiscard]] bool IsNodeInRange(const QuadTree::QTreeElement& a_element) const;

private:
    void WrapTarget(const MapBorder& a_border, int32_t a_dir);
};

}  // namespace korvane::QMath
