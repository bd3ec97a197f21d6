/*
 * Moves one actor over the grid in fixed-point steps, 1000 raw units to a cell, and keeps a
 * predicted state beside the authoritative one. CalculateMoveRotation picks a direction,
 * MoveDirModify and the collision methods bend it at obstacles, and Move or PreMove adds it to the
 * position, scaled by speed and time. MoveDirModify has to run before Collision or PreCollision
 * with the same index, because those clear the forward component it looks for. Init,
 * UpdatePosition and Move each refresh floatPosition, so it follows the authoritative position and
 * not the predicted one.
 */
#include "math/arena/Displacement.h"

#include <stdexcept>

#include "math/LMathExtension.h"
#include "math/spatial/QTreeElement.h"

namespace korvane::QMath {

namespace {
Vector3 ToView(const LVector3& a_vector) {
    return LMathExtension::ToVector3(a_vector);
}

// Keeps the sign and drops the size, so a diagonal 707 becomes a full 1000 while zero stays zero.
int32_t SignedFull(int32_t a_value) {
    return a_value > 0 ? 1000 : (a_value < 0 ? -1000 : 0);
}
}  // namespace

Vector3 Displacement::GetPrePosition() const {
    return ToView(Pre_position);
}
Vector3 Displacement::GetPreRotation() const {
    return ToView(Pre_rotation);
}

void Displacement::Init() {
    position = LVector3::zero;
    Pre_position = LVector3::zero;
    Pre_rotation = LVector3::back;
    rotation = LVector3::back;
    floatPosition = {};
    kickDir = 0;
}

// A step of 300 in x and 400 in z sets kickOffset to 90000 + 160000 = 250000, the square of 500.
// Move leaves m_lastX and m_lastY alone, so the distance runs between two calls of this method and
// not from where Move left the actor.
void Displacement::UpdatePosition(int32_t a_x, int32_t a_z) {
    position._x = a_x;
    position._z = a_z;
    floatPosition = ToView(position);
    const int32_t dx = wrap::Sub(a_x, m_lastX);
    const int32_t dz = wrap::Sub(a_z, m_lastY);
    kickOffset = wrap::Add(wrap::Mul(dx, dx), wrap::Mul(dz, dz));
    m_lastX = a_x;
    m_lastY = a_z;
}

void Displacement::Move(LFloat a_deltaTime) {
    // A direction of 1000 at a raw speed of 2000 for a raw time of 50 moves the actor 100 raw, a
    // tenth of a cell.
    position += (moveDirection * realSpeed) * a_deltaTime;
    floatPosition = ToView(position);
}

void Displacement::PreMove(LFloat a_deltaTime) {
    Pre_position += (Pre_moveDirection * Pre_realSpeed) * a_deltaTime;
}

void Displacement::CalculateMoveRotation(int32_t a_rot, int32_t a_ori, bool a_isPre) {
    struct Heading {
        int32_t angle;
        int32_t x;
        int32_t z;
        int32_t kickDir;
    };
    // The diagonals are 707, not 707.1: peers move by exactly these steps.
    static constexpr Heading kHeadings[] = {{0, 0, 1000, 1},     {45, 707, 707, 0},  {90, 1000, 0, 2},
                                            {135, 707, -707, 0}, {180, 0, -1000, 3}, {225, -707, -707, 0},
                                            {270, -1000, 0, 4}};
    // The table below lacks 315, so this start value serves it and any other angle without an
    // exact match.
    Heading heading{a_rot, -707, 707, 0};
    for (const Heading& known : kHeadings) {
        if (known.angle == a_rot) {
            heading = known;
        }
    }
    LFloat s;
    LFloat c;
    LMath::SinCos(s, c, LFloat(a_ori) * LMath::Deg2Rad);
    LVector3& facing = a_isPre ? Pre_rotation : rotation;
    LVector3& direction = a_isPre ? Pre_moveDirection : moveDirection;
    facing._x = s._val;
    facing._z = c._val;
    direction._x = heading.x;
    direction._z = heading.z;
    // The real and the predicted state share this one field, so the latest call decides it
    // whatever a_isPre says.
    kickDir = heading.kickDir;
    // CalculateSlipRotation reads this angle to change the authoritative direction, so a predicted
    // turn must not overwrite it.
    if (!a_isPre) {
        m_moveRotation = a_rot;
    }
}

// A diagonal falls to the axis at the lower angle: 45 gives +z, 135 gives +x, 225 gives −z and 315
// gives −x. The start value −x covers 226 to 315 and also any angle outside 0 to 360.
void Displacement::CalculateSlipRotation() {
    const int32_t angle = m_moveRotation;
    LVector3 axis = LVector3::left;
    if ((angle >= 316 && angle <= 360) || (angle >= 0 && angle <= 45)) {
        axis = LVector3::forward;
    } else if (angle >= 46 && angle <= 135) {
        axis = LVector3::right;
    } else if (angle >= 136 && angle <= 225) {
        axis = LVector3::back;
    }
    rotation._x = moveDirection._x = axis._x;
    rotation._z = moveDirection._z = axis._z;
}

// Acts when the direction points into the blocked side and otherwise leaves it alone. With index
// 1, (707, 707) in x and z becomes (1000, 0), while a straight (0, 1000) becomes (0, 0) and the
// actor stops.
void Displacement::Collide(LVector3& a_direction, int32_t a_index) {
    switch (a_index) {
        case 1:
        case 3:
            if ((a_index == 1 && a_direction._z > 0) || (a_index == 3 && a_direction._z < 0)) {
                a_direction._z = 0;
                a_direction._x = a_direction._x == 0 ? 0 : SignedFull(a_direction._x);
            }
            break;
        case 2:
        case 4:
            if ((a_index == 2 && a_direction._x > 0) || (a_index == 4 && a_direction._x < 0)) {
                a_direction._x = 0;
                a_direction._z = SignedFull(a_direction._z);
            }
            break;
        default:
            break;
    }
}

// Tests the same condition as Collide on the authoritative direction, but changes nothing.
bool Displacement::SlipCollision(int32_t a_index) const {
    switch (a_index) {
        case 1:
            return moveDirection._z > 0;
        case 2:
            return moveDirection._x > 0;
        case 3:
            return moveDirection._z < 0;
        case 4:
            return moveDirection._x < 0;
        default:
            return false;
    }
}

// Writes the sideways component alone and leaves the forward one as it was; when no branch
// matches, the direction is unchanged. The flag and neighbour counts are checked after the early
// returns, so short inputs throw only for a move that really heads along a_index.
void Displacement::MoveDirModify(int32_t a_index, bool a_isPre, std::span<const bool> a_bPosCollision,
                                 const QuadTree::QTreeElement& a_result, int32_t a_x, int32_t a_z) {
    if (a_index < 1 || a_index > 4) {
        return;
    }
    LVector3& d = a_isPre ? Pre_moveDirection : moveDirection;
    const bool heading = (a_index == 1 && d._z > 0) || (a_index == 2 && d._x > 0) || (a_index == 3 && d._z < 0) ||
                         (a_index == 4 && d._x < 0);
    if (!heading) {
        return;
    }
    if (a_bPosCollision.size() < 4 || a_result.nearObs.size() < 4) {
        throw std::out_of_range("MoveDirModify needs four collision flags and four neighbour flags");
    }
    const int32_t ex = a_result.x._val;
    const int32_t ez = a_result.y._val;
    // The cell centre replaces the exact position in the branches where the side flag is clear, so
    // there the choice depends on which cell the actor is in, not on its offset within it.
    const int32_t cx = LMath::GetCenterPosition(LFloat::FromRaw(a_x))._val;
    const int32_t cz = LMath::GetCenterPosition(LFloat::FromRaw(a_z))._val;
    const auto& near = a_result.nearObs;
    const int32_t x = a_x;
    const int32_t z = a_z;
    // Sides: 0 +z, 1 −z, 2 −x, 3 +x. A move along z slides in x, and the other way round.
    if (a_index == 1 || a_index == 3) {
        // With the flag set, the actor must be more than a quarter cell off the obstacle's centre
        // line. For an obstacle at x 3000, an actor at 3300 slides to +x if that neighbour flag is
        // clear, while one at 3200 keeps its direction. The other test, before, requires the actor
        // to be still on the approach side.
        const bool f = a_bPosCollision[a_index == 1 ? 0 : 1];
        const bool before = a_index == 1 ? z < ez : z > ez;
        if (f && x > wrap::Add(ex, 250) && before && !near[3]) {
            d._x = 1000;
        } else if (f && x < wrap::Sub(ex, 250) && before && !near[2]) {
            d._x = -1000;
        } else if (!f && ex < cx && before && !near[3]) {
            d._x = 1000;
        } else if (!f && ex > cx && before && !near[2]) {
            d._x = -1000;
        }
        return;
    }
    const bool f = a_bPosCollision[a_index == 2 ? 3 : 2];
    const bool before = a_index == 2 ? x < ex : x > ex;
    if (f && before && z < wrap::Sub(ez, 250) && !near[1]) {
        d._z = -1000;
    } else if (f && before && z > wrap::Add(ez, 250) && !near[0]) {
        d._z = 1000;
    } else if (!f && before && cz < ez && !near[1]) {
        d._z = -1000;
    } else if (!f && before && cz > ez && !near[0]) {
        d._z = 1000;
    }
}

// The y bounds are compared with z, and a point exactly on an edge is outside. The bounds must use
// the units of floatPosition.
bool Displacement::IsPositionInRect(float a_xMin, float a_xMax, float a_yMin, float a_yMax) const {
    return a_xMin < floatPosition.x && floatPosition.x < a_xMax && a_yMin < floatPosition.z && floatPosition.z < a_yMax;
}

bool Displacement::IsActorRange(const std::string& a_key) const {
    return a_key == MapBorder::CellKey(LMath::GetCenterPosition(position.GetX())._val,
                                       LMath::GetCenterPosition(position.GetZ())._val);
}

bool Displacement::IsInMapBorder(const MapBorder& a_border) const {
    return a_border.xMin._val <= position._x && position._x <= a_border.xMax._val &&
           a_border.zMin._val <= position._z && position._z <= a_border.zMax._val;
}

// The area is an open square around the point, not a circle: centre 2000 with range 500 accepts
// 1501 to 2499 on each axis. A range of 0 matches nothing, not even the centre itself.
bool Displacement::InRange(const LVector3& a_position, int32_t a_x, int32_t a_z, int32_t a_range) {
    return wrap::Sub(a_x, a_range) < a_position._x && a_position._x < wrap::Add(a_x, a_range) &&
           wrap::Sub(a_z, a_range) < a_position._z && a_position._z < wrap::Add(a_z, a_range);
}

}  // namespace korvane::QMath
