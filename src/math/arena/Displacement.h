#pragma once

#include <span>
#include <string>

#include "engine/scene/Vector3.h"
#include "math/LVector3.h"
#include "math/arena/MapBorder.h"

namespace korvane::QuadTree {
class QTreeElement;
}

namespace korvane::QMath {

/// The continuous movement of one actor over the grid, kept twice: the authoritative state and a
/// predicted (`Pre_`) copy advanced on its own. Directions by number: 1 +z, 2 +x, 3 −z, 4 −x; sides by
/// index: 0 +z, 1 −z, 2 −x, 3 +x.
class Displacement {
public:
    LFloat realSpeed;
    LVector3 position;
    /// Facing: x is the sine and z the cosine of the facing angle.
    LVector3 rotation;
    LVector3 moveDirection;
    Vector3 floatPosition;
    /// 1 … 4 for a straight move along a direction number, 0 for a diagonal.
    int32_t kickDir = 0;
    /// The squared raw distance between the last two positions given to UpdatePosition, in 32 bits.
    int32_t kickOffset = 0;
    LFloat Pre_realSpeed;
    LVector3 Pre_position;
    LVector3 Pre_rotation;
    LVector3 Pre_moveDirection;
    int32_t m_moveRotation = 0;
    int32_t m_lastX = 0;
    int32_t m_lastY = 0;

    [[nodiscard]] int32_t GetPosX() const { return position._x; }
    [[nodiscard]] int32_t GetPosZ() const { return position._z; }
    [[nodiscard]] int32_t GetPrePosX() const { return Pre_position._x; }
    [[nodiscard]] int32_t GetPrePosZ() const { return Pre_position._z; }
    [[nodiscard]] Vector3 GetPrePosition() const;
    [[nodiscard]] Vector3 GetPreRotation() const;
    [[nodiscard]] LFloat GetMoveDirX(bool a_isPre) const {
        return (a_isPre ? Pre_moveDirection : moveDirection).GetX();
    }
    [[nodiscard]] LFloat GetMoveDirZ(bool a_isPre) const {
        return (a_isPre ? Pre_moveDirection : moveDirection).GetZ();
    }

    /// Back to the origin, facing −z; speeds and directions stay.
    void Init();
    void UpdateRealSpeed(LFloat a_speed) { realSpeed = a_speed; }
    void UpdatePreSpeed(LFloat a_speed) { Pre_realSpeed = a_speed; }
    void UpdatePreSpeed(int32_t a_speed) { Pre_realSpeed = LFloat::FromRaw(a_speed); }
    void UpdateMoveDirX(bool a_isPre, LFloat a_data) { (a_isPre ? Pre_moveDirection : moveDirection).SetX(a_data); }
    void UpdateMoveDirZ(bool a_isPre, LFloat a_data) { (a_isPre ? Pre_moveDirection : moveDirection).SetZ(a_data); }
    void UpdatePosition(int32_t a_x, int32_t a_z);
    /// Copies the authoritative position into the prediction, and nothing else.
    void ForcePreToReal() { Pre_position = position; }

    void Move(LFloat a_deltaTime);
    void PreMove(LFloat a_deltaTime);
    /// One engine frame, in whole milliseconds.
    void PreMove();
    /// Facing from `ori` degrees; the move direction (one of eight) from `a_rot`.
    void CalculateMoveRotation(int32_t a_rot, int32_t a_ori, bool a_isPre);
    /// Snaps the authoritative facing and direction to the axis nearest the last move angle.
    void CalculateSlipRotation();

    /// A move into a blocked side turns into a full-speed move along the wall.
    void Collision(int32_t a_index) { Collide(moveDirection, a_index); }
    void PreCollision(int32_t a_index) { Collide(Pre_moveDirection, a_index); }
    [[nodiscard]] bool SlipCollision(int32_t a_index) const;
    /// Slides around the corner of the obstacle `a_result` met while moving along `a_index`.
    void MoveDirModify(int32_t a_index, bool a_isPre, std::span<const bool> a_bPosCollision,
                       const QuadTree::QTreeElement& a_result, int32_t a_x, int32_t a_z);

    [[nodiscard]] bool IsPositionInRect(float a_xMin, float a_xMax, float a_yMin, float a_yMax) const;
    [[nodiscard]] bool IsActorRange(LFloat a_x, LFloat a_z, int32_t a_range) const {
        return IsActorRange(a_x._val, a_z._val, a_range);
    }
    [[nodiscard]] bool IsActorRange(int32_t a_x, int32_t a_z, int32_t a_range) const {
        return InRange(position, a_x, a_z, a_range);
    }
    [[nodiscard]] bool IsActorPreRange(int32_t a_x, int32_t a_z, int32_t a_range) const {
        return InRange(Pre_position, a_x, a_z, a_range);
    }
    /// Whether the actor's cell has this key.
    [[nodiscard]] bool IsActorRange(const std::string& a_key) const;
    [[nodiscard]] bool IsInMapBorder(const MapBorder& a_border) const;

private:
    static void Collide(LVector3& a_direction, int32_t a_index);
    static bool InRange(const LVector3& a_position, int32_t a_x, int32_t a_z, int32_t a_range);
};

}  // namespace korvane::QMath
