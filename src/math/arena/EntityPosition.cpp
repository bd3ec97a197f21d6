/*
 * Steps an object between grid cells by computing a target from its current position and wrapping
 * that target at the map border. The position does not change while a target is computed;
 * SetPosition2Target commits it afterwards. Smooth four-way movement takes another path:
 * UpdateMoveDirection prepares m_frameOffset and each MoveOffset call adds it. The remaining
 * methods build blast rectangles and test positions against inclusive bounds.
 */
#include "math/arena/EntityPosition.h"

#include <stdexcept>

#include "math/LMathExtension.h"
#include "math/spatial/QTreeManager.h"

namespace korvane::QMath {

namespace {
const LVector3& Step(int32_t a_dir) {
    switch (a_dir) {
        case 1:
            return LVector3::forward;
        case 2:
            return LVector3::right;
        case 3:
            return LVector3::back;
        default:
            return LVector3::left;
    }
}
}  // namespace

Vector3 EntityPosition::GetGraphPosition() const {
    return LMathExtension::ToVector3(m_position);
}
Vector3 EntityPosition::GetTargetGraph() const {
    return LMathExtension::ToVector3(m_targetPosition);
}
Vector3 EntityPosition::GetFrameOffset() const {
    return LMathExtension::ToVector3(m_frameOffset);
}

void EntityPosition::UpdateRotation(const LVector3& a_rot) {
    m_rotation = LMathExtension::GetArcRadian(a_rot.GetX(), a_rot.GetZ());
}

// The angle is snapped before the sine and cosine are taken, so the offset follows one axis even
// for a diagonal input. With a speed of 200 and an angle of 800 raw, the facing becomes a quarter
// turn and the offset about 200 in x and 0 in z.
void EntityPosition::UpdateMoveDirection(const LVector3& a_rot, int32_t a_speed) {
    const int32_t r = LMathExtension::GetArcRadian(a_rot.GetX(), a_rot.GetZ())._val;
    const int32_t p = LMath::PI._val;
    // Integer division gives 785 and 2356 for a raw PI of 3142. Both ±785 belong to +z, and −2355
    // to −786 is left for −x, the start value below.
    const int32_t quarter = p / 4;
    const int32_t threeQuarters = 3 * p / 4;
    // The upper boundary 2356 snaps to +x, the lower −2356 to −z.
    int32_t snapped = -p / 2;
    if (r >= -quarter && r <= quarter) {
        snapped = 0;
    } else if (r > quarter && r <= threeQuarters) {
        snapped = p / 2;
    } else if ((r > threeQuarters && r <= p) || (r >= -p && r <= -threeQuarters)) {
        snapped = p;
    }
    m_rotation = LFloat::FromRaw(snapped);
    m_frame = LFloat::FromRaw(a_speed);
    // Speed times sine is a product of two raw values, so it carries the factor 1000 twice and one
    // is divided out. The product is widened first because a speed above 2147483 times 1000 no
    // longer fits 32 bits.
    m_frameOffset = {true, wrap::Low32(wrap::Wide(a_speed, LMath::Sin(m_rotation)._val) / 1000), 0,
                     wrap::Low32(wrap::Wide(a_speed, LMath::Cos(m_rotation)._val) / 1000)};
}

// Shifts by the full border width, which is a whole number of cells because Update puts each bound
// half a cell outside a centre. For rows 0 to 10 the bounds are −500 and 10500, so a target at
// 11000 moves by −11000 to 0. There is one shift along a_dir, so a target more than a width
// outside stays outside.
void EntityPosition::WrapTarget(const MapBorder& a_border, int32_t a_dir) {
    if (IsInBorder(a_border, m_targetPosition.GetX(), m_targetPosition.GetZ())) {
        return;
    }
    switch (a_dir) {
        case 1:
            m_targetPosition.SetZ(m_targetPosition.GetZ() + (a_border.zMin - a_border.zMax));
            break;
        case 2:
            m_targetPosition.SetX(m_targetPosition.GetX() + (a_border.xMin - a_border.xMax));
            break;
        case 3:
            m_targetPosition.SetZ(m_targetPosition.GetZ() + (a_border.zMax - a_border.zMin));
            break;
        default:
            m_targetPosition.SetX(m_targetPosition.GetX() + (a_border.xMax - a_border.xMin));
            break;
    }
}

void EntityPosition::MoveNextTarget(const MapBorder& a_border, int32_t a_dir) {
    // Starts from m_position and not from the old target, so repeated calls give the same cell
    // until the position is updated.
    m_targetPosition = m_position + Step(a_dir);
    WrapTarget(a_border, a_dir);
}

// A range of zero or less leaves the earlier target in place, and the returned n lets the caller
// notice that. The size check comes before any write, so a throw changes nothing.
int32_t EntityPosition::CalculateCurveTarget(const MapBorder& a_border, int32_t a_dir,
                                             std::span<const int32_t> a_arrRange) {
    const size_t slot = (a_dir == 1 || a_dir == 3) ? 0 : 1;
    if (a_arrRange.size() <= slot) {
        throw std::out_of_range("CalculateCurveTarget needs a range for each axis");
    }
    const int32_t n = a_arrRange[slot];
    if (n > 0) {
        // Each cell of the throw overwrites the one before, so the last one alone decides.
        m_targetPosition = m_position + LFloat::FromRaw(wrap::Mul(n, 1000)) * Step(a_dir);
        WrapTarget(a_border, a_dir);
    }
    return n;
}

// Each arm starts at the object's centre line and ends half a cell past the last centre it
// reaches. At (3000, 5000) with range 2, index 0 spans x 2500 to 3500 and z 5000 to 7500.
void EntityPosition::UpdateRectVertex(RectVertex& a_rectVertex, int32_t a_range, int32_t a_index) const {
    const LFloat px = m_position.GetX();
    const LFloat pz = m_position.GetZ();
    const LFloat h = LFloat::half;
    const LFloat reach = LFloat::FromRaw(wrap::Mul(a_range, 1000));
    const auto set = [&](LFloat a_xMin, LFloat a_xMax, LFloat a_yMin, LFloat a_yMax) {
        a_rectVertex.xMin = a_xMin;
        a_rectVertex.xMax = a_xMax;
        a_rectVertex.yMin = a_yMin;
        a_rectVertex.yMax = a_yMax;
    };
    switch (a_index) {
        case 0:
            set(px - h, px + h, pz, pz + reach + h);
            break;
        case 1:
            set(px - h, px + h, pz - reach - h, pz);
            break;
        case 2:
            set(px - reach - h, px, pz - h, pz + h);
            break;
        default:
            set(px, px + reach + h, pz - h, pz + h);
            break;
    }
}

bool EntityPosition::IsInBorder(const MapBorder& a_border, LFloat a_x, LFloat a_z) const {
    return a_border.xMin <= a_x && a_x <= a_border.xMax && a_border.zMin <= a_z && a_z <= a_border.zMax;
}

// Edges count as inside, so a position on the line shared by two opposite arms is in both.
bool EntityPosition::IsInRectVertex(const RectVertex& a_rect) const {
    return a_rect.xMin <= m_position.GetX() && m_position.GetX() <= a_rect.xMax && a_rect.yMin <= m_position.GetZ() &&
           m_position.GetZ() <= a_rect.yMax;
}

bool EntityPosition::IsNodeInRange(const QuadTree::QTreeElement& a_element) const {
    return QuadTree::QTreeManager::IsNodeInRange(m_position, a_element);
}

}  // namespace korvane::QMath
